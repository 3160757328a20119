#pragma once

#include "engine/world/component.h"

namespace gloam {

class BoxCollider final : public Component {
public:
    Vec2 size{1};
    Vec2 offset{0};
    bool trigger = false;
    GLOAM_FIELDS(size, offset, trigger)

    // In the world.
    Vec3 center() const { return object().frame().point(Vec3(offset, 0)); }
};

// Lets physics move its object. Writing the object's transform moves the body.
class RigidBody final : public Component {
public:
    float gravity = 1;  // a factor
    float mass = 1;
    Vec2 velocity{0};
    bool fixedRotation = false;
    GLOAM_FIELDS(gravity, mass, velocity, fixedRotation)

    void addImpulse(Vec2 /*impulse*/) {}
};

class BoxCollider3D final : public Component {
public:
    Vec3 size{1};
    Vec3 offset{0};
    bool trigger = false;
    GLOAM_FIELDS(size, offset, trigger)
};

class RigidBody3D final : public Component {
public:
    float gravity = 1;
    float mass = 1;
    Vec3 velocity{0};
    GLOAM_FIELDS(gravity, mass, velocity)

    // For the next physics step.
    void addForceAlongOwnAxes(Vec3 /*force*/) {}
};

}  // namespace gloam
