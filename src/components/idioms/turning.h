#pragma once

#include "engine/engine.h"

namespace gloam {

// About the object's own z axis.
inline void turnClockwise(Object& object, float degrees) {
    object.turnAboutOwnAxes({0, 0, -degrees});
}

}  // namespace gloam
