#pragma once

#include <memory>
#include <vector>

#include "engine/physics/contacts.h"

class b2Body;
class b2Fixture;
class b2World;

namespace gloam {

// Moves the 2D bodies and keeps them out of solid colliders, with Box2D. The components hold the truth:
// each step copies what has changed into Box2D, made safe for it, and copies the motion back.
class Dynamics {
public:
    Dynamics();
    ~Dynamics();

    // The most solid colliders that it simulates at once; one more blocks nothing, with a warning. Piled on
    // one spot, n of them cost the first step up to (n / 256)^4 seconds, as two bodies of n / 2 each: 0.06 s
    // for these, where 2,000 boxes took 13 s and 1 GB. The bundled game simulates 2 at most.
    static constexpr std::size_t kMostSolids = 128;

    void add(RigidBody& body) { bodies_.push_back({body}); }
    void add(BoxCollider& collider) { solids_.push_back({collider}); }
    // Gone ones included, until the next step.
    std::size_t bodyCount() const { return bodies_.size(); }

    // Calls into no component. The solids that touch afterwards are added to `collisions`.
    void step(float seconds, Contacts& collisions);

private:
    struct Pose {
        Vec2 position{0};
        float angle = 0;  // in radians

        bool operator==(const Pose&) const = default;
    };
    struct Body {
        Ref<RigidBody> component;
        b2Body* simulated = nullptr;  // none while it is not live, or too far away
        // When the object and the simulation last agreed.
        Pose objectPose{};
        Pose simulatedPose{};
        bool reshaped = true;
    };
    struct Solid {
        Ref<BoxCollider> component;
        b2Fixture* fixture = nullptr;  // none while it blocks nothing
        Quad shape{};                  // in the space of the fixture's body
        bool refused = false;          // past the most solids, and told so
    };

    static Pose poseOf(const Object& object);
    void prepare(Body& body);
    void prepare(Solid& solid);
    void discard(Body& body);
    void markReshaped(const b2Body* simulated);
    void weigh(Body& body);
    void moveObject(Body& body);

    std::unique_ptr<b2World> simulation_;
    b2Body* ground_;  // carries the solids that belong to no body
    std::vector<Body> bodies_;
    std::vector<Solid> solids_;
    std::size_t fixtures_ = 0;
};

}  // namespace gloam
