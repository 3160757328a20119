#pragma once

#include "engine/engine.h"

namespace gloam {

// A spawner whose random interval shrinks while it runs: a growing cut is taken off each of its bounds.
class SpawnRamp : public Component {
protected:
    struct Bound {
        float initial = 0;  // in seconds
        float cut = 0;

        float now() const { return initial - cut; }
        // The last step may take it below the floor.
        void shrink(float by, float floor = 0.5f) {
            if (now() > floor) cut += by;
        }
    };

    // The bounds may have crossed.
    Pause interval() const { return seconds(random().range(shortest_.now(), longest_.now())); }

    // Each spawner gives content its own names for these.
    Bound shortest_, longest_;
};

}  // namespace gloam
