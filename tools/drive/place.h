#pragma once

#include <string>

#include "drive/words.h"
#include "engine/world/object.h"

namespace gloam::drive {

// Where a script puts a finger: on an object, at `world X Y` or at `gui X Y`.
struct Place {
    enum class In { Object, World, Gui };

    In in = In::Object;
    std::string object;
    Vec2 point{0};

    static Place parse(Words& words);

    // In screen pixels from the bottom left. Throws a Problem if a player could not touch it.
    Vec2 pixel(World& world) const;
};

}  // namespace gloam::drive
