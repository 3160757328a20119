/*
 * Registers bodies and colliders with the world's physics and turns their fields and transforms
 * into motion and shapes. Registration happens once, on creation, while a collider draws a fresh
 * serial each time it is enabled. Masses are clamped before anything is divided by them.
 */
#include "engine/physics/bodies.h"

#include "engine/physics/physics.h"
#include "engine/world/world.h"

namespace gloam {

// NaN fails the comparison and so gives the lightest mass, as zero and negative masses do.
float usableMass(float mass) {
    constexpr float kLightest = 1e-4f;
    constexpr float kHeaviest = 1e6f;
    return mass > kLightest ? std::min(mass, kHeaviest) : kLightest;
}

void Collider::onEnable() {
    serial_ = world().physics().nextSerial();
}

void RigidBody::onCreate() {
    world().physics().add(*this);
}

void RigidBody::addImpulse(Vec2 impulse) {
    if (isFinite(Vec3(impulse, 0))) velocity += impulse / usableMass(mass);
}

void BoxCollider::onCreate() {
    world().physics().add(*this);
}

Quad BoxCollider::shape() const {
    const Frame& frame = object().frame();
    return {center(), frame.right * (size.x / 2), frame.up * (size.y / 2)};
}

void RigidBody3D::onCreate() {
    world().physics().add(*this);
}

void RigidBody3D::advance(float seconds) {
    const Vec3 acceleration =
        std::exchange(force_, Vec3(0)) / usableMass(mass) - Vec3(0, kGravity * gravity, 0);
    velocity += acceleration * seconds;
    // A speed that has overflowed restarts from rest before it can reach the position.
    if (!isFinite(velocity)) velocity = Vec3(0);
    if (velocity != Vec3(0)) object().setPosition(object().position() + velocity * seconds);
}

void BoxCollider3D::onCreate() {
    world().physics().add(*this);
}

std::optional<float> BoxCollider3D::distanceAlong(const Ray& ray) const {
    const Frame& frame = object().frame();
    const Vec3 scale(glm::length(frame.right), glm::length(frame.up), glm::length(frame.forward));
    // Turning the ray into the box's axes keeps its length, so the result still measures along the
    // given ray. The object's scale goes into the half size instead.
    const Quat unturn = glm::conjugate(object().rotation());
    return meetBox({unturn * (ray.origin - frame.point(offset)), unturn * ray.direction},
                   glm::abs(size) * scale / 2.0f);
}

}  // namespace gloam
