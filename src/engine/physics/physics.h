#pragma once

#include <vector>

#include "engine/physics/bodies.h"
#include "engine/physics/contacts.h"
#include "engine/physics/dynamics.h"
#include "engine/world/roster.h"

namespace gloam {

// Bodies, their contacts, and what lies under the pointer. Queries need no step: they go by the transforms
// as they are.
class Physics {
public:
    explicit Physics(World& world) : world_(world) {}

    // The most colliders, and the most bodies, of each dimension that it looks after at once; one more takes
    // no part, with a warning. Every step tests each collider on a body against every other, which the first
    // keeps within a million tests; the second lets every object of a full world move. The bundled game has
    // 59 colliders at most, and 4 bodies.
    static constexpr std::size_t kMostColliders = 1'000;
    static constexpr std::size_t kMostBodies = 2'000;

    // Of the live colliders that contain the point, the one drawn on top, then the smallest.
    Ref<BoxCollider> colliderAt(Vec2 point);
    // The same for what the cameras show at a pixel of the screen, the top camera first.
    Ref<BoxCollider> colliderUnder(Vec2 pixel);
    // The nearest 3D collider along the ray.
    Ref<BoxCollider3D> castRay(const Ray& ray, float reach);

    // Moves the bodies, then makes the trigger and collision calls.
    void step(float seconds);
    // onTap, onDrag and onRelease, for every finger.
    void sendPointerCalls();

    // ---- For the components, as they come alive

    void add(BoxCollider& collider);
    void add(RigidBody& body);
    void add(BoxCollider3D& collider) { join(colliders3D_, collider, kMostColliders); }
    void add(RigidBody3D& body) { join(bodies3D_, body, kMostBodies); }
    unsigned nextSerial() { return ++serials_; }

private:
    // A finger that went down on an object and has not been lifted yet.
    struct Hold {
        int finger;
        Ref<Object> object;
    };

    template <class T>
    static bool join(Roster<T>& roster, T& member, std::size_t most) {
        return roster.add(member, most) || refuse(member, most);
    }
    static bool refuse(const Component& member, std::size_t most);

    World& world_;
    Dynamics dynamics_;
    Roster<BoxCollider> colliders_;
    Roster<BoxCollider3D> colliders3D_;
    Roster<RigidBody3D> bodies3D_;
    Contacts collisions_{&Component::onCollision};
    Contacts triggers_{&Component::onTriggerEnter, &Component::onTriggerStay, &Component::onTriggerExit};
    Contacts triggers3D_{&Component::onTriggerEnter3D};
    std::vector<Hold> holds_;
    unsigned serials_ = 0;
};

}  // namespace gloam
