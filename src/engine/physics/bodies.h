#pragma once

#include <optional>

#include "engine/physics/shapes.h"
#include "engine/world/component.h"

namespace gloam {

constexpr float kGravity = 9.81f;

// A shape that follows its object. It belongs to the live body on that object or on its nearest ancestor.
class Collider : public Component {
public:
    void onEnable() override;

    // Grows with every collider that comes alive, so one that is switched off and on counts as new.
    unsigned serial() const { return serial_; }

protected:
    template <class Body>
    Body* nearest() const {
        for (const Object* holder = &object(); holder; holder = holder->parent().pointer()) {
            Body* body = holder->get<Body>().pointer();
            if (body && body->live()) return body;
        }
        return nullptr;
    }

private:
    unsigned serial_ = 0;
};

// Lets physics move its object. Writing the object's transform moves the body.
class RigidBody final : public Component {
public:
    float gravity = 1;  // a factor
    float mass = 1;
    Vec2 velocity{0};
    bool fixedRotation = false;
    GLOAM_FIELDS(gravity, mass, velocity, fixedRotation)

    void onCreate() override;

    void addImpulse(Vec2 impulse);
};

// A rectangle that takes taps, and either blocks bodies or, as a trigger, reports what overlaps it.
class BoxCollider final : public Collider {
public:
    Vec2 size{1};
    Vec2 offset{0};
    bool trigger = false;
    GLOAM_FIELDS(size, offset, trigger)

    void onCreate() override;

    // In the world.
    Vec3 center() const { return object().frame().point(Vec3(offset, 0)); }
    Quad shape() const;
    RigidBody* body() const { return nearest<RigidBody>(); }
};

// Moves its object in three dimensions. Nothing blocks it.
class RigidBody3D final : public Component {
public:
    float gravity = 1;
    float mass = 1;
    Vec3 velocity{0};
    GLOAM_FIELDS(gravity, mass, velocity)

    void onCreate() override;

    // For the next physics step.
    void addForceAlongOwnAxes(Vec3 force) { force_ += object().rotation() * force; }
    void advance(float seconds);

private:
    Vec3 force_{0};
};

// A box that rays hit. As a trigger it counts with its bounds along the world's axes.
class BoxCollider3D final : public Collider {
public:
    Vec3 size{1};
    Vec3 offset{0};
    bool trigger = false;
    GLOAM_FIELDS(size, offset, trigger)

    void onCreate() override;

    // In the world.
    Bounds shape() const { return object().frame().around({offset, glm::abs(size) / 2.0f}); }
    RigidBody3D* body() const { return nearest<RigidBody3D>(); }
    // How far along the ray it begins: 0 for a ray from within.
    std::optional<float> distanceAlong(const Ray& ray) const;
};

// The nearest mass that can be divided by, whatever was asked for.
float usableMass(float mass);

}  // namespace gloam
