/*
 * Times a stroke from press to release and judges it once, on release.
 */
#include "mechanics/idioms/swipe_check.h"

#include "core/idioms/count_up.h"

namespace gloam {

std::optional<int> SwipeCheck::step(const Input& input, const Screen& screen, bool vertical) {
    constexpr int kTooManyFrames = 150;

    if (input.held()) countUp(Timer);
    if (input.pressed()) MouseDownPos = input.pointer();
    if (!input.released()) return {};

    MouseUpPos = input.pointer();
    dist = glm::length(travel());
    XxDist = std::abs(travel().x);
    YyDist = std::abs(travel().y);
    // Cleared for rejected strokes too, so the next one counts from zero.
    const int frames = std::exchange(Timer, 0);

    // Whole-number division: at a height of 1080, over 360 pixels long and under 270 astray.
    const bool longEnough = dist > static_cast<float>(screen.height() / 3);
    const bool straight = (vertical ? XxDist : YyDist) < static_cast<float>(screen.height() / 4);
    if (longEnough && straight && frames < kTooManyFrames) return frames;
    return {};
}

}  // namespace gloam
