#pragma once

#include <optional>

#include "engine/physics/bodies.h"

namespace gloam {

// Bodies, their contacts, and what lies under the pointer.
class Physics {
public:
    explicit Physics(World&) {}

    // Of the live colliders that contain the point, the one drawn on top, then the smallest.
    Ref<BoxCollider> colliderAt(Vec2 /*point*/) { return {}; }
    // The nearest 3D collider along the ray.
    Ref<BoxCollider3D> castRay(const Ray& /*ray*/, float /*reach*/) { return {}; }

    // Moves the bodies, then makes the trigger and collision calls.
    void step(float /*seconds*/) {}
    // onTap, onDrag and onRelease, for every finger.
    void sendPointerCalls() {}
};

// Where the ray meets the plane, if that is in front of it.
inline std::optional<Vec3> meetPlane(const Ray& /*ray*/, Vec3 /*pointOnPlane*/, Vec3 /*normal*/) {
    return {};
}

}  // namespace gloam
