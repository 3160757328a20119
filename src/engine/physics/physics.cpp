/*
 * Runs a physics step, answers what lies at a point, under a pixel or along a ray, and passes
 * touches on to objects. A step finishes all motion and collects all contacts before it makes any
 * call, so component code sees one consistent state and cannot disturb the search for overlaps.
 * Colliders are held here for queries and triggers, and 2D ones also go to the dynamics, which
 * blocks bodies with them. Pointer calls depend on the holds: the object found when a finger goes
 * down receives the rest of that finger's calls.
 */
#include "engine/physics/physics.h"

#include <fmt/core.h>

#include "engine/input/input.h"
#include "engine/render/scenery.h"
#include "engine/world/world.h"

namespace gloam {
namespace {

// Triggers are tested here and not by Box2D, whose contacts end whenever a shape is mirrored or resized.
template <class Box>
void findOverlaps(const std::vector<Ref<Box>>& colliders, Contacts& triggers) {
    for (const Ref<Box>& carried : colliders) {
        const auto* body = carried->live() ? carried->body() : nullptr;
        if (!body) continue;
        const auto shape = carried->shape();
        for (const Ref<Box>& entry : colliders) {
            Box& other = *entry;
            if (!other.live() || !(carried->trigger || other.trigger) || !overlap(shape, other.shape()))
                continue;
            // A pair with two bodies comes up twice.
            const auto* otherBody = other.body();
            // With serials 3 and 8 on two bodies, only the round in which 3 is the carried one
            // adds the pair. Colliders on the same body, and a collider with itself, are never
            // added.
            if (!otherBody || (otherBody != body && carried->serial() < other.serial()))
                triggers.add(*carried, other);
        }
    }
}

// Of the object's own renderer or else its first descendant's. None ranks below all others.
std::optional<Renderer::Rank> drawnRank(const Object& object) {
    // The search goes depth first and stops at the first live renderer, even if a later one is
    // drawn higher.
    if (const auto renderer = object.get<Renderer>(); renderer && renderer->live()) return renderer->rank();
    for (const Object* child : object.children()) {
        if (const auto rank = drawnRank(*child)) return rank;
    }
    return {};
}

// `pointOn` gives the point that is asked about in a collider's own plane, if there is one.
Ref<BoxCollider> topmost(const std::vector<Ref<BoxCollider>>& colliders, auto pointOn) {
    Ref<BoxCollider> best;
    std::pair<std::optional<Renderer::Rank>, float> bestClaim;
    for (const Ref<BoxCollider>& collider : colliders) {
        if (!collider->live()) continue;
        const Quad shape = collider->shape();
        const std::optional<Vec2> point = pointOn(*collider);
        if (!point || !shape.contains(*point)) continue;
        // The area is negated so that the smaller shape wins at equal rank: -1 beats -4. On a full
        // tie the earlier collider stays.
        const std::pair claim(drawnRank(collider->object()), -shape.area());
        if (!best || claim > bestClaim) {
            best = collider;
            bestClaim = claim;
        }
    }
    return best;
}

}  // namespace

void Physics::add(BoxCollider& collider) {
    // A collider that the roster turns down must not reach the dynamics either, or it would block
    // bodies without being found by queries.
    if (join(colliders_, collider, kMostColliders)) dynamics_.add(collider);
}

void Physics::add(RigidBody& body) {
    if (dynamics_.bodyCount() < kMostBodies) {
        dynamics_.add(body);
    } else {
        refuse(body, kMostBodies);
    }
}

bool Physics::refuse(const Component& member, std::size_t most) {
    member.warn(fmt::format("takes no part in physics, which looks after {} of its kind at most", most));
    // The result lets join return it directly as its own failure.
    return false;
}

Ref<BoxCollider> Physics::colliderAt(Vec2 point) {
    return topmost(colliders_.members(), [point](const BoxCollider&) { return point; });
}

Ref<BoxCollider> Physics::colliderUnder(Vec2 pixel) {
    const auto cameras = world_.scenery().camerasOnScreen();
    // The last camera in the list is asked first, and the first one with a hit ends the search.
    for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera) {
        const Ray ray = (*camera)->rayThrough(pixel);
        const auto alongRay = [&ray](const BoxCollider& collider) {
            // In perspective the point differs for each collider, as the ray meets planes of
            // different depth at different places.
            return meetPlane(ray, collider.center(), collider.object().forward());
        };
        const auto hit =
            (*camera)->perspective ? topmost(colliders_.members(), alongRay) : colliderAt(ray.origin);
        if (hit) return hit;
    }
    return {};
}

Ref<BoxCollider3D> Physics::castRay(const Ray& ray, float reach) {
    Ref<BoxCollider3D> nearest;
    for (const Ref<BoxCollider3D>& collider : colliders3D_.members()) {
        const auto distance = collider->live() ? collider->distanceAlong(ray) : std::nullopt;
        if (distance && *distance <= reach) {
            nearest = collider;
            // Shrinking the reach leaves only colliders at least as near to be accepted. The last
            // one within it is therefore the nearest.
            reach = *distance;
        }
    }
    return nearest;
}

void Physics::step(float seconds) {
    dynamics_.step(seconds, collisions_);
    for (const Ref<RigidBody3D>& body : bodies3D_.members()) {
        if (body->live()) body->advance(seconds);
    }
    findOverlaps(colliders_.members(), triggers_);
    findOverlaps(colliders3D_.members(), triggers3D_);

    triggers_.sendCalls();
    collisions_.sendCalls();
    triggers3D_.sendCalls();
}

void Physics::sendPointerCalls() {
    for (const Touch& touch : world_.input().touches()) {
        if (touch.phase == Touch::Phase::Began) {
            const Ref<Object> tapped = colliderUnder(touch.position);
            // A finger that lands on nothing is recorded too, with an empty object. Sliding onto
            // an object afterwards then sends it nothing.
            holds_.push_back({touch.finger, tapped});
            if (tapped) world_.send(*tapped, &Component::onTap);
            continue;
        }
        const auto hold = std::ranges::find(holds_, touch.finger, &Hold::finger);
        if (hold == holds_.end()) continue;
        const bool lifted = touch.phase == Touch::Phase::Ended;
        // The object may be gone by now, in which case the hold stays silent until the finger
        // lifts.
        if (hold->object) world_.send(*hold->object, lifted ? &Component::onRelease : &Component::onDrag);
        if (lifted) holds_.erase(hold);
    }
}

}  // namespace gloam
