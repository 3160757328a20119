#pragma once

#include "engine/engine.h"

namespace gloam {

// Sets the time scale, and the pitch of the component's own audio source if there is one, so that its sound
// slows and quickens with the picture.
inline void setGameSpeed(const Component& owner, float speed) {
    owner.clock().setScale(speed);
    if (const auto source = owner.get<AudioSource>()) source->pitch = speed;
}

}  // namespace gloam
