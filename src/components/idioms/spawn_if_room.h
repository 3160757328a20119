#pragma once

#include "engine/engine.h"

namespace gloam {

// A copy of the template, or none while the world holds its most objects or components. The copy that is
// refused is logged as a failed step is, once for each template, and only it is lost: a spawner that calls
// this in a loop goes on, and its next copy comes once room has been freed.
inline Ref<Object> spawnIfRoom(const Component& spawner, const Template& from, Vec3 position,
                               float angle = 0) {
    try {
        return spawner.spawn(from, position, angle);
    } catch (const World::Full& refusal) {
        spawner.log().error(spawner.world().about(spawner, refusal.what()));
        return {};
    }
}

}  // namespace gloam
