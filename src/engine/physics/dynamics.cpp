/*
 * Mirrors live bodies and solid colliders into a Box2D world, steps it and writes the motion back
 * to the objects. A step first brings bodies up to date, then solids, which are attached to those
 * bodies or to the ground, and then masses, which depend on the attached solids. Only after that
 * does the simulation run. Each body remembers the pose of its object and of its simulated twin,
 * so that a move made from outside can be told from the simulation's own. The count of fixtures
 * must follow each creation and destruction, since it enforces the limit on solids.
 */
#include "engine/physics/dynamics.h"

#include <utility>

#include <box2d/box2d.h>
#include <fmt/core.h>

namespace gloam {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kFriction = 0.4f;

// Box2D asserts on what floats cannot resolve. Things beyond kFarthest take no part, and neither do
// solids thinner than kSlight; kLargest caps half a solid's side, speeds and gravity factors.
constexpr float kFarthest = 1e5f;
constexpr float kLargest = 1e4f;
// Less than this is rounding noise, and neither moves an object nor reshapes a solid.
constexpr float kSlight = 1e-4f;

b2Vec2 toBox2D(Vec2 v) {
    return {v.x, v.y};
}

Vec2 fromBox2D(b2Vec2 v) {
    return {v.x, v.y};
}

// NaN and infinity fail these comparisons too, so such a point is out of reach.
bool inReach(Vec2 point) {
    return std::abs(point.x) < kFarthest && std::abs(point.y) < kFarthest;
}

// std::clamp would let NaN through, so that becomes 0; infinities end at the limits.
float capped(float value) {
    return std::isnan(value) ? 0 : std::clamp(value, -kLargest, kLargest);
}

Vec2 capped(Vec2 v) {
    return {capped(v.x), capped(v.y)};
}

// The shape as a body sees it, wound counter-clockwise. None if it is too thin or too far to block anything.
std::optional<Quad> shapeWithin(const b2Body& body, const Quad& shape) {
    if (!inReach(shape.center)) return {};
    Quad local{fromBox2D(body.GetLocalPoint(toBox2D(shape.center))),
               fromBox2D(body.GetLocalVector(toBox2D(capped(shape.right)))),
               fromBox2D(body.GetLocalVector(toBox2D(capped(shape.up))))};
    // Area divided by twice the longer half side is the full thickness. With right (1, 0) and up
    // (0, 0.00004) the area is 0.00016, under the bound of 0.0002, so the shape is dropped. The
    // comparison includes equality so that a shape of no size at all goes too.
    if (local.area() <= 2 * kSlight * std::max(glm::length(local.right), glm::length(local.up))) return {};
    // A mirrored shape is clockwise. Flipping one half side reverses the winding and leaves the
    // same four corners.
    if (wedge(local.right, local.up) < 0) local.right = -local.right;
    return local;
}

// Rounding alone must not replace a fixture, because its contacts would be destroyed with it.
bool alike(const Quad& a, const Quad& b) {
    const float change =
        glm::distance(a.center, b.center) + glm::distance(a.right, b.right) + glm::distance(a.up, b.up);
    return change < b2_linearSlop / 2;
}

// Filled in by hand, because b2PolygonShape::Set asserts on corners that lie close together.
b2PolygonShape polygonOf(const Quad& shape) {
    // Neighbouring directions make a corner. With right (2, 0) and up (0, 1) around the origin,
    // side 0 starts at (2, -1) and side 1 at (2, 1), and the normal between them is (1, 0). This
    // points outwards only for counter-clockwise shapes, and normalizing needs sides of some
    // length; shapeWithin sees to both.
    const Vec2 outwards[] = {shape.right, shape.up, -shape.right, -shape.up};
    b2PolygonShape polygon;
    polygon.m_count = 4;
    polygon.m_centroid = toBox2D(shape.center);
    for (int side = 0; side < 4; ++side) {
        const Vec2 along = outwards[(side + 1) % 4];
        polygon.m_vertices[side] = toBox2D(shape.center + outwards[side] - along);
        polygon.m_normals[side] = toBox2D(glm::normalize(Vec2(along.y, -along.x)));
    }
    return polygon;
}

// The pointer is set when the fixture is made. Read it only once the solids have been prepared, as
// that destroys the fixtures of colliders that are gone.
BoxCollider& colliderOf(b2Fixture& fixture) {
    return *reinterpret_cast<BoxCollider*>(fixture.GetUserData().pointer);
}

}  // namespace

Dynamics::Dynamics() : simulation_(std::make_unique<b2World>(b2Vec2(0, -kGravity))) {
    // A sleeping body would not notice that a script has moved it, or the floor.
    simulation_->SetAllowSleeping(false);
    const b2BodyDef fixed;
    // A default definition makes a static body at the origin, so shapes in its space are in world
    // coordinates.
    ground_ = simulation_->CreateBody(&fixed);
}

Dynamics::~Dynamics() = default;

void Dynamics::step(float seconds, Contacts& collisions) {
    for (Body& body : bodies_) prepare(body);
    // Entries go only after prepare has discarded their simulated body; erased earlier, that body
    // would stay in the Box2D world with nothing pointing to it.
    std::erase_if(bodies_, [](const Body& body) { return !body.component; });
    for (Solid& solid : solids_) prepare(solid);
    std::erase_if(solids_, [](const Solid& solid) { return !solid.component; });
    for (Body& body : bodies_) {
        if (!body.simulated) continue;
        weigh(body);
        body.simulated->SetGravityScale(capped(body.component->gravity));
        body.simulated->SetLinearVelocity(toBox2D(capped(body.component->velocity)));
    }

    simulation_->Step(seconds, kVelocityIterations, kPositionIterations);

    for (Body& body : bodies_) {
        if (body.simulated) moveObject(body);
    }
    for (b2Contact* contact = simulation_->GetContactList(); contact; contact = contact->GetNext()) {
        // Box2D also lists pairs of which only the bounding boxes overlap.
        if (!contact->IsTouching()) continue;
        collisions.add(colliderOf(*contact->GetFixtureA()), colliderOf(*contact->GetFixtureB()));
    }
}

// The angle is that of the up axis, which mirroring left and right leaves alone.
Dynamics::Pose Dynamics::poseOf(const Object& object) {
    // An up axis of (0, 1) gives 0, and (-1, 0) gives a quarter turn counter-clockwise.
    const Vec2 up = capped(object.frame().up);
    return {object.position(), std::atan2(-up.x, up.y)};
}

void Dynamics::prepare(Body& body) {
    if (!body.component || !body.component->live()) return discard(body);
    const Pose pose = poseOf(body.component->object());
    if (!inReach(pose.position)) return discard(body);
    // The comparison is exact: however small a change to the object from outside, it is carried
    // over to the simulated body.
    if (body.simulated && pose == body.objectPose) return;

    if (!body.simulated) {
        b2BodyDef definition;
        definition.type = b2_dynamicBody;
        body.simulated = simulation_->CreateBody(&definition);
        // A new body has no mass data of ours yet, even if no solid is ever attached to it.
        body.reshaped = true;
    }
    body.simulated->SetTransform(toBox2D(pose.position), pose.angle);
    body.objectPose = body.simulatedPose = pose;
}

void Dynamics::discard(Body& body) {
    if (!body.simulated) return;
    // DestroyBody frees the body's fixtures as well, so the solids must let go of theirs first.
    // They get new ones in prepare if they find a carrier again.
    for (Solid& solid : solids_) {
        if (solid.fixture && solid.fixture->GetBody() == body.simulated) {
            solid.fixture = nullptr;
            --fixtures_;
        }
    }
    simulation_->DestroyBody(std::exchange(body.simulated, nullptr));
}

void Dynamics::prepare(Solid& solid) {
    BoxCollider* collider = solid.component.pointer();
    b2Body* carrier = nullptr;
    // Without a carrier a solid gets no fixture. That holds for triggers, for colliders that are
    // not live and, as nothing could run into them, for all colliders while there are no bodies.
    if (collider && collider->live() && !collider->trigger && !bodies_.empty()) {
        const RigidBody* owner = collider->body();
        const auto isOwner = [owner](const Body& body) { return body.component.is(*owner); };
        carrier = owner ? std::ranges::find_if(bodies_, isOwner)->simulated : ground_;
    }
    const std::optional<Quad> shape = carrier ? shapeWithin(*carrier, collider->shape()) : std::nullopt;

    if (solid.fixture) {
        b2Body* oldCarrier = solid.fixture->GetBody();
        // Keeping the fixture keeps its contacts, so a resting body stays at rest on it.
        if (shape && carrier == oldCarrier && alike(*shape, solid.shape)) return;
        oldCarrier->DestroyFixture(std::exchange(solid.fixture, nullptr));
        --fixtures_;
        markReshaped(oldCarrier);
    }
    if (!shape) return;
    // The solid's own old fixture has been given back by now, so one that is merely reshaped at
    // the limit gets its place again.
    if (fixtures_ == kMostSolids) {
        // Asked again each step; the warning is made once.
        if (!std::exchange(solid.refused, true))
            collider->warn(fmt::format("blocks nothing, as the simulation holds {} solid colliders at most",
                                       kMostSolids));
        return;
    }
    // A solid that is refused again later will warn again.
    solid.refused = false;

    const b2PolygonShape polygon = polygonOf(*shape);
    b2FixtureDef definition;
    definition.shape = &polygon;
    // No density is set, so fixtures add no mass of their own; weigh provides it.
    definition.friction = kFriction;
    definition.userData.pointer = reinterpret_cast<uintptr_t>(collider);
    solid.fixture = carrier->CreateFixture(&definition);
    ++fixtures_;
    solid.shape = *shape;
    markReshaped(carrier);
}

void Dynamics::markReshaped(const b2Body* simulated) {
    // The ground is not among the bodies, so for it nothing is marked.
    const auto body = std::ranges::find(bodies_, simulated, &Body::simulated);
    if (body != bodies_.end()) body->reshaped = true;
}

// The mass is spread evenly over the box around the body's solids.
void Dynamics::weigh(Body& body) {
    b2Body& simulated = *body.simulated;
    const float mass = usableMass(body.component->mass);
    const bool fixedRotation = body.component->fixedRotation;
    const bool reshaped = std::exchange(body.reshaped, false);
    if (!reshaped && mass == simulated.GetMass() && fixedRotation == simulated.IsFixedRotation()) return;

    std::optional<b2AABB> box;
    for (const b2Fixture* fixture = simulated.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        b2AABB part;
        fixture->GetShape()->ComputeAABB(&part, b2Transform(b2Vec2(0, 0), b2Rot(0)), 0);
        if (box) part.Combine(*box);
        box = part;
    }
    // A body without solids has its mass at its own origin and no inertia.
    b2MassData data{mass, b2Vec2(0, 0), 0};
    if (box) {
        data.center = box->GetCenter();
        // Box2D takes the inertia about the origin, subtracts the offset's share and asserts that some is
        // left.
        const float offset = data.center.LengthSquared();
        // Here `offset` is a squared distance. For a centred box with half sides 1 and 0.5 and a
        // mass of 12, the inertia is 12 * 1.25 / 3 = 5. The second operand of max matters for a
        // tiny box far from the origin, whose own share would vanish in rounding.
        data.I = mass * (offset + std::max(box->GetExtents().LengthSquared() / 3, offset * kSlight));
    }
    // This comes first because SetFixedRotation recomputes the mass from the fixtures, and because
    // SetMassData ignores the inertia of a body whose rotation is fixed.
    simulated.SetFixedRotation(fixedRotation);
    simulated.SetMassData(&data);
}

void Dynamics::moveObject(Body& body) {
    Object& object = body.component->object();
    const Pose pose{fromBox2D(body.simulated->GetPosition()), body.simulated->GetAngle()};
    body.component->velocity = fromBox2D(body.simulated->GetLinearVelocity());

    // The remembered position changes only when the object moves, so slow motion adds up: at
    // 0.00004 a step, the third step moves the object by 0.00012.
    if (glm::distance(pose.position, body.simulatedPose.position) > kSlight) {
        object.setPosition(Vec3(pose.position, object.position().z));
        body.simulatedPose.position = pose.position;
    }
    if (const float turn = pose.angle - body.simulatedPose.angle; std::abs(turn) > kSlight) {
        const Ref<Object> parent = object.parent();
        // Under a mirrored parent a local turn appears the other way round, so its sign is
        // flipped.
        const bool mirrored = parent && wedge(parent->frame().right, parent->frame().up) < 0;
        object.setLocalRotation(aboutZ(glm::degrees(mirrored ? -turn : turn)) * object.localRotation());
        body.simulatedPose.angle = pose.angle;
    }
    // Read back from the object instead of copied from the simulation, whose angle is not wrapped:
    // 3.2 radians come back as about -3.08. Copying would make the next prepare take that
    // difference for a move from outside.
    body.objectPose = poseOf(object);
}

}  // namespace gloam
