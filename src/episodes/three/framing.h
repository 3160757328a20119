#pragma once

#include "core/camera/camera_follow.h"

namespace gloam {

// How the gameplay camera holds the player.
struct Framing {
    float height;
    float zoom;
    float rate;

    void applyTo(CameraFollow& follow) const {
        follow.Height = height;
        follow.MaxZoom = zoom;
        follow.dampTime = rate;
    }
};

// What this episode's close-ups return to.
inline constexpr Framing kWalkingFraming{.height = 0.9f, .zoom = 2.5f, .rate = 3};

}  // namespace gloam
