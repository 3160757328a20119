#pragma once

#include "engine/engine.h"

namespace gloam {

// Frames a second, from a smoothed frame time. It reads far too high for its first half second.
class FrameRateMeter {
public:
    // Once a frame. A frame that took no time is left out.
    void sample(float frameTime) {
        if (frameTime > 0) deltaTime += (frameTime - deltaTime) * kSmoothing;
    }

    // To the nearest whole number, halves going to the even one. 0 before the first sample.
    int rate() const { return deltaTime > 0 ? truncated(std::nearbyint(1 / deltaTime)) : 0; }

private:
    static constexpr float kSmoothing = 0.1f;

    float deltaTime = 0;
};

}  // namespace gloam
