#pragma once

#include "engine/engine.h"

// A spawner whose random interval shrinks while it runs. For each bound of the interval its fields hold
// where the bound starts and how much has been taken off it; the wait between two spawns lies anywhere
// between what is left of the two bounds, which may cross.
namespace gloam::SpawnRamp {

inline float left(float bound, float taken) {
    return bound - taken;
}

// For as long as what is left of the bound is above its floor, so the last step may take it below.
inline void takeMoreOff(float& taken, float bound, float floor, float by) {
    if (left(bound, taken) > floor) taken += by;
}

}  // namespace gloam::SpawnRamp
