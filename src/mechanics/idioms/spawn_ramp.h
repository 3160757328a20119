#pragma once

#include "engine/engine.h"

// A spawner whose random interval shrinks while it runs. An amount taken off each bound of the interval
// grows for as long as what is left of the bound is above its floor, so the last growth may take the bound
// below it. The wait between two spawns lies anywhere between what is left of the bounds, which may cross.
namespace gloam::SpawnRamp {

inline void shrink(float& taken, float bound, float floor, float by) {
    if (bound - taken > floor) taken += by;
}

// In seconds.
inline Pause interval(Random& random, float lower, float upper) {
    return seconds(random.range(lower, upper));
}

}  // namespace gloam::SpawnRamp
