#include "engine/animation/playhead.h"

namespace gloam {

float Playhead::time() const {
    // A whole number of passes shows the last frame, not the first of the next pass.
    const double pass = position > 0 ? std::ceil(position) - 1 : std::floor(position);
    return static_cast<float>(std::clamp(loops() ? position - pass : position, 0.0, 1.0) * length());
}

bool Playhead::ended() const {
    if (!clip || clip->loop || !moved || speed == 0) return false;
    return clip->length == 0 || (speed > 0 ? position >= 1 : position <= 0);
}

void Playhead::move(double seconds) {
    const double step = seconds * speed / length();
    if (step == 0 || !std::isfinite(step)) return;
    position += step;
    moved = true;
}

}  // namespace gloam
