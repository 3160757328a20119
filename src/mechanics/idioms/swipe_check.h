#pragma once

#include "engine/engine.h"

namespace gloam {

// Measures each stroke of the finger, and tells a swipe by its length, its speed and how straight it is.
// A component holds one as `swipe`. Positions and distances are screen pixels.
struct SwipeCheck {
    Vec2 MouseDownPos{0};
    Vec2 MouseUpPos{0};
    int Timer = 0;  // frames for which the finger has been down
    float dist = 0;
    float XxDist = 0, YyDist = 0;

    // Call it every frame. When a swipe along that axis has just ended, gives the frames that it took.
    std::optional<int> step(const Input& input, const Screen& screen, bool vertical);
    // Of the last stroke.
    Vec2 travel() const { return MouseUpPos - MouseDownPos; }
};

}  // namespace gloam
