#pragma once

#include "core/idioms/hand_off.h"

// The writes of a hand-off that reach into scene components.
namespace gloam {

// On the object that carries the scene's MusicRandom, if there is one.
void musicOff(const Ref<Object>& music);
void musicOn(const Ref<Object>& music);

// Stops it drawing. Its object stays active, so that a fade on it can finish.
void cinemaCameraOff(const Object& cinemaCamera);

}  // namespace gloam
