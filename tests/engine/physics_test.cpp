/*
 * Scenes written as YAML are loaded into a Stage, time is moved on, and the calls that physics
 * makes on components are compared as log lines, in exact order. Feeler turns each callback it
 * overrides into one line in infos; the fixture empties that list whenever it hands it out, so a
 * result holds what came since the last look. Other tests ask the physics directly for the
 * collider at a point, under a finger or along a ray. Where a limit is passed, the single warning
 * is compared too. Expected values follow from the positions and sizes in each scene, so changing
 * one means working out the other again.
 */
#include <limits>

#include "support/stage.h"

namespace gloam {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Logs every call that physics makes, and lets a test answer a trigger entry.
class Feeler final : public Component {
public:
    // Runs after the entry is noted, so whatever it does to the world comes behind its own line in
    // the log. While it is empty an entry is merely logged, and the 3D entry does not consult it.
    std::function<void(Object&)> answer;

    void onTap() override { note("tap"); }
    void onDrag() override { note("drag"); }
    void onRelease() override { note("release"); }
    void onTriggerEnter(Object& other) override {
        note("enter " + other.name());
        if (answer) answer(other);
    }
    void onTriggerStay(Object& other) override { note("stay " + other.name()); }
    void onTriggerExit(Object& other) override { note("exit " + other.name()); }
    void onCollision(Object& other) override { note("hit " + other.name()); }
    void onTriggerEnter3D(Object& other) override { note("enter3D " + other.name()); }

private:
    void note(const std::string& call) const { log().info(object().name() + " " + call); }
};

class PhysicsTest : public testing::Test, public Stage {
protected:
    // Must come before the first load(), since the scenes name Feeler as a component.
    PhysicsTest() { kinds.add<Feeler>(); }

    // The calls made by one ordinary frame, or by one that holds exactly one physics step.
    std::vector<std::string> frame() {
        frames();
        return std::exchange(infos, {});
    }
    std::vector<std::string> step() {
        world().frame(Clock::kFixedStep);
        return std::exchange(infos, {});
    }
    std::string nameAt(Vec2 point) {
        const auto hit = world().physics().colliderAt(point);
        // No collider gives an empty name, so a test can compare a miss in the same way as a hit.
        return hit ? hit->object().name() : "";
    }
};

// Walker spans -5.5 to -4.5 and Zone -1 to 1, so they start apart. Zone's Feeler is disabled and
// is still expected to hear its calls.
constexpr auto kWalkerAndZone = R"(
  - {name: Walker, position: [-5, 0], components: {Feeler: {}, RigidBody: {gravity: 0}, BoxCollider: {}}}
  - {name: Zone, components: {Feeler: {enabled: false}, BoxCollider: {size: [2, 2], trigger: true}}})";

TEST_F(PhysicsTest, TriggerCallsReachBothObjectsAndSurviveMirroringAndResizing) {
    load(kWalkerAndZone);
    EXPECT_THAT(step(), IsEmpty());
    // Walker now spans -1.5 to -0.5 and reaches into Zone, whose left edge is at -1.
    object("Walker").setX(-1);
    EXPECT_THAT(step(), ElementsAre("Walker enter Zone", "Zone enter Walker"));
    // The negative scale mirrors Walker and doubles its width, to -2 to 0, while Zone becomes -1.5
    // to 1.5. They overlap throughout, so rebuilding either shape must read as a stay and not as
    // an exit with a new entry.
    object("Walker").setScaleX(-2);
    get<BoxCollider>("Zone").size = {3, 1};
    EXPECT_THAT(step(), ElementsAre("Walker stay Zone", "Zone stay Walker"));
    // Zone's box moves to 2.5 to 5.5 while its object stays put, which leaves Walker's right edge
    // at 0 well clear.
    get<BoxCollider>("Zone").offset = {4, 0};
    EXPECT_THAT(step(), ElementsAre("Walker exit Zone", "Zone exit Walker"));
    EXPECT_THAT(step(), IsEmpty());
}

TEST_F(PhysicsTest, AColliderThatGoesSendsNoExitAndEntersAnewWhenItIsBack) {
    load(kWalkerAndZone);
    object("Walker").setX(0);
    step();
    get<BoxCollider>("Zone").setEnabled(false);
    // Silence here means that the pair was forgotten, not kept: were it still remembered,
    // switching the collider on again would give a stay instead of the entry expected below.
    EXPECT_THAT(step(), IsEmpty());
    get<BoxCollider>("Zone").setEnabled(true);
    EXPECT_THAT(step(), ElementsAre("Walker enter Zone", "Zone enter Walker"));
    object("Zone").destroy();
    // The result of this step is left unchecked; the one after it must be silent, so a destroyed
    // trigger leaves no pair behind.
    step();
    EXPECT_THAT(step(), IsEmpty());
}

TEST(Triggers, WhichPairsCount) {
    // Builds a fresh stage for each pair and counts the calls of one step. The Feeler is added to
    // A alone, so a pair that counts gives 1 and not 2.
    const auto calls = [](std::string_view first, std::string_view second) {
        Stage stage;
        stage.kinds.add<Feeler>();
        stage.load(fmt::format("[{{name: A, {}}}, {{name: B, {}}}]", first, second));
        stage.object("A").add<Feeler>();
        stage.world().frame(Clock::kFixedStep);
        return stage.infos.size();
    };
    const auto zone = "components: {BoxCollider: {trigger: true}}";
    const auto shot = "components: {BoxCollider: {trigger: true}, RigidBody: {gravity: 0}}";
    // Two triggers without a body ignore each other; one body on either side is enough, and two
    // still make a single pair.
    EXPECT_EQ(calls(zone, zone), 0);
    EXPECT_EQ(calls(zone, shot), 1);
    EXPECT_EQ(calls(shot, shot), 1);
    // C's collider belongs to the body of its parent B, so it counts as a trigger with a body
    // although C has none itself.
    EXPECT_EQ(calls(zone, fmt::format("components: {{RigidBody: {{}}}}, children: [{{name: C, {}}}]", zone)),
              1);
    EXPECT_EQ(calls(fmt::format("{}, children: [{{name: C, {}}}]", shot, zone), "tag: none"), 0)
        << "one body";
    // Unit boxes 0.9 apart on both axes still share a corner of 0.1 by 0.1.
    EXPECT_EQ(calls(shot, fmt::format("position: [0.9, 0.9], {}", zone)), 1);
    // Turned by 45 degrees, B shows A's corner a flat side. Along the diagonal the centres are
    // 1.27 apart, but the boxes reach only 0.71 + 0.5 = 1.21. Their upright bounds do overlap, so
    // this fails if bounds alone are compared.
    EXPECT_EQ(calls(shot, fmt::format("position: [0.9, 0.9], rotation: 45, {}", zone)), 0);
}

TEST_F(PhysicsTest, HandlersMaySwitchOffDestroyAndCreate) {
    load(R"(
      - {name: Target, position: [9, 0], components: {Feeler: {}, BoxCollider: {trigger: true}}}
      - {name: One, components: {Feeler: {}, RigidBody: {gravity: 0}, BoxCollider: {trigger: true}}}
      - {name: Two, position: [1.5, 0], components: {Feeler: {}, RigidBody: {gravity: 0}, BoxCollider: {}}})");
    // The handler changes what the step is still working through: it switches off its own
    // collider, destroys the other object and adds 50 bodies.
    get<Feeler>("Target").answer = [&](Object& other) {
        get<BoxCollider>("Target").setEnabled(false);
        other.destroy();
        for (int i = 0; i < 50; ++i) world().create("Shard").add<BoxCollider>().object().add<RigidBody>();
    };
    // Target now spans 0.25 to 1.25 and touches both One, which ends at 0.5, and Two, which begins
    // at 1. One still hears its half of the pair, but Two hears nothing, because Target's collider
    // is off by then.
    object("Target").setX(0.75f);
    EXPECT_THAT(step(), ElementsAre("Target enter One", "One enter Target"));
    // Lets the new bodies, all on one spot, go through some steps of their own.
    wait(0.2f);
}

TEST_F(PhysicsTest, ABodyFallsLandsOnceAndThenKeepsItsTransform) {
    load(R"(
      - {name: Crate, position: [0.3, 6, 2], components: {Feeler: {}, RigidBody: {gravity: 2}, BoxCollider: {}}}
      - {name: Floor, scale: [-10, 1], components: {Feeler: {}, BoxCollider: {}}})");
    wait(0.5f);
    // Twice the usual gravity for half a second gives 2 * 9.81 * 0.5 = 9.81. The crate has fallen
    // about 2.5 of the 5 units by then, so it is still in the air.
    EXPECT_NEAR(get<RigidBody>("Crate").velocity.y, -9.81f, 0.4f);
    wait(2);
    const Vec3 rest = object("Crate").position();
    // Half the floor's height plus half the crate's is 1. Depth is no part of the 2D simulation,
    // so z must be exactly what the scene gave.
    EXPECT_NEAR(rest.y, 1, 0.03f);
    EXPECT_EQ(rest.z, 2);
    wait(2);
    // Compared without tolerance: a body at rest must not creep, not even by a rounding error.
    EXPECT_EQ(object("Crate").position(), rest);
    // The shape is rebuilt while it lies on the floor, which must not count as a second hit; the
    // list below covers the whole time since loading.
    object("Crate").setScaleX(-2);
    wait(0.5f);
    EXPECT_THAT(infos, ElementsAre("Crate hit Floor", "Floor hit Crate"));

    // As a trigger the floor holds nothing up, and a second of falling covers about 9.8 units,
    // from 1 to below -5.
    get<BoxCollider>("Floor").trigger = true;
    wait(1);
    EXPECT_LT(object("Crate").y(), -5);
}

TEST_F(PhysicsTest, APileSimulatesItsMostAndTheRestBlockNothing) {
    // On one spot every solid touches every other, and a step costs far more than their number.
    std::string pile;
    for (std::size_t n = 0; n < Dynamics::kMostSolids; ++n) {
        pile += "\n- {name: Box, components: {RigidBody: {gravity: 0}, BoxCollider: {}}}";
    }
    load(pile + "\n- {name: Spare, components: {Feeler: {}, RigidBody: {gravity: 0}, BoxCollider: {}}}");
    frames(3);
    // Spare lies in the middle of the pile, so it would be pushed away or log a hit if it were
    // simulated as a solid.
    EXPECT_EQ(object("Spare").position(), Vec3(0));
    EXPECT_THAT(infos, IsEmpty());
    EXPECT_THAT(warnings,
                ElementsAre(HasSubstr(
                    "Spare:BoxCollider: blocks nothing, as the simulation holds 128 solid colliders")));
}

TEST_F(PhysicsTest, ACrowdPastTheMostTakesNoPart) {
    std::string crowd;
    for (std::size_t n = 0; n < Physics::kMostColliders; ++n)
        crowd += "\n- {name: Crowd, components: {BoxCollider: {}}}";
    load(crowd + "\n- {name: Late, position: [50, 0], components: {BoxCollider: {}}}");
    // Late stands alone at 50, so an empty name can only mean that it was refused. The colliders
    // that came before it keep working.
    EXPECT_EQ(nameAt({50, 0}), "");
    EXPECT_EQ(nameAt({0, 0}), "Crowd");
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("Late:BoxCollider: takes no part in physics")));
}

TEST_F(PhysicsTest, AFloatingBodyUnderAParentStaysExactlyWhereItIsPut) {
    load(R"(
      - {name: Rig, position: [70.1, 3], rotation: 20, scale: [-0.0953, 0.0953], children: [
          {name: Body, position: [1.7, 0.3], rotation: [0, 180, 10],
           components: {RigidBody: {gravity: 0}, BoxCollider: {offset: [3, 1]}}}]})");
    // Read back after loading, so that the comparison below is between two quaternions and not
    // with the angles in the scene.
    const Quat rotation = object("Body").localRotation();
    for (int i = 0; i < 30; ++i) {
        object("Rig").move(0.37f, 0);
        frames();
    }
    // Exact equality is the point. Turning a world pose back into a local one through this tilted,
    // mirrored and oddly scaled parent would leave rounding errors, which 30 frames could add up.
    EXPECT_EQ(object("Body").localPosition(), Vec3(1.7f, 0.3f, 0));
    EXPECT_EQ(object("Body").localRotation(), rotation);
}

TEST_F(PhysicsTest, AnImpulseWorksOnABodyThatHasNeverBeenStepped) {
    load("[]");
    RigidBody& shot = world().create("Shot").add<RigidBody>();
    shot.gravity = 0;
    shot.mass = 2;
    shot.object().setAngle(30);
    shot.addImpulse({20, 0});
    wait(1);
    // An impulse of 20 on a mass of 2 gives a speed of 10, so 10 units in a second. It acts along
    // the world's x: along the body's own axis at 30 degrees, x would reach only 8.7.
    EXPECT_NEAR(shot.x(), 10, 0.25f);
    EXPECT_FLOAT_EQ(shot.object().angle(), 30);
}

TEST_F(PhysicsTest, NoValueUpsetsTheSimulation) {
    using Limits = std::numeric_limits<float>;
    // Ten extremes and five ordinary values, so that odd numbers also meet working ones and not
    // just each other.
    const float values[] = {
        0, -1, 1e-30f, 1e-4f, 0.003f, 9e4f, -1e9f, Limits::max(), Limits::infinity(), Limits::quiet_NaN(),
        1, 1,  1,      0.5f,  2};
    load(R"(
      - {name: A, components: {RigidBody: {}, BoxCollider: {}, RigidBody3D: {gravity: 0}, BoxCollider3D: {}}}
      - {name: B, components: {RigidBody: {}, BoxCollider: {}}, children: [{name: C, components: {BoxCollider: {}}}]}
      - {name: Floor, components: {BoxCollider: {}}})");
    const auto any = [&] { return values[world().random().whole(0, static_cast<int>(std::size(values)))]; };
    for (int round = 0; round < 1500; ++round) {
        for (const char* name : {"A", "B", "C", "Floor"}) {
            object(name).setPosition({any(), any(), 0});
            object(name).setScale({any(), any(), 1});
            object(name).setAngle(any());
            get<BoxCollider>(name).size = {any(), any()};
            get<BoxCollider>(name).offset = {any(), 0};
            // C and Floor have no body of their own; C's collider hangs below B, so its values
            // bear on B's body as well.
            if (const auto body = object(name).get<RigidBody>()) {
                body->mass = any();
                body->gravity = any();
                body->velocity = {any(), any()};
            }
        }
        step();
        step();
    }
    // B gets a usable position again, but its last scale, size and mass stay as drawn. Its
    // velocity must be finite all the same.
    object("B").setPosition({0, 0, 0});
    step();
    EXPECT_TRUE(isFinite(Vec3(get<RigidBody>("B").velocity, 0)));
}

TEST_F(PhysicsTest, APointFindsTheColliderOnTopThenTheSmallest) {
    load(R"(
      - {name: Large, components: {BoxCollider: {size: [20, 20]}}}
      - {name: Small, components: {BoxCollider: {size: [8, 8], trigger: true}}}
      - {name: Front, components: {BoxCollider: {size: [4, 4]}},
         children: [{name: Art, components: {Sprite: {order: 2}}}]}
      - {name: Back, components: {BoxCollider: {size: [6, 1]}, Sprite: {order: 1}}}
      - {name: Flat, components: {BoxCollider: {size: [0, 0]}, Sprite: {order: 3}}})");
    // Front has no Sprite itself; the order 2 of its child Art lifts it above Back. Flat has the
    // highest order but no area, so no point finds it.
    EXPECT_EQ(nameAt({0, 0}), "Front");
    EXPECT_EQ(nameAt({2.5f, 0}), "Back");
    // This point is outside Front and Back. Small and Large have no Sprite to rank them, so the
    // smaller box wins, and being a trigger does not hide it.
    EXPECT_EQ(nameAt({0, 2.5f}), "Small");
    EXPECT_EQ(nameAt({9, 9}), "Large");
    EXPECT_EQ(nameAt({11, 0}), "");
    // Upright, Back reaches from -3 to 3 in y and now covers the point that went to Small before.
    object("Back").setAngle(90);
    EXPECT_EQ(nameAt({0, 2.5f}), "Back");
    object("Front").setActive(false);
    EXPECT_EQ(nameAt({0, 0}), "Back");
}

TEST_F(PhysicsTest, EachFingerTapsDragsAndReleasesWhatItWentDownOn) {
    load(R"(
      - {name: Cam, components: {Camera: {size: 2.4}}}
      - {name: Left, position: [-2, 0, -3], components: {Feeler: {}, BoxCollider: {}}}
      - {name: Right, position: [2, 0], components: {Feeler: {}, BoxCollider: {}}})");
    Input& input = world().input();
    // The view is centred on x = 400 at 100 pixels a unit, so 200 is x = -2. Left lies behind the
    // camera in depth, which does not stop the tap.
    input.fingerDown(0, {200, 240});
    EXPECT_THAT(frame(), ElementsAre("Left tap"));
    input.fingerDown(1, {600, 240});
    input.fingerMove(0, {600, 240});
    // Finger 0 is now over Right, yet its drag goes to Left, where it went down.
    EXPECT_THAT(frame(), ElementsAre("Left drag", "Right tap"));
    input.fingerUp(0);
    object("Right").destroy();
    // Right still hears a drag in the frame in which it is destroyed, from a finger that did not
    // move. Once it is gone, lifting that finger calls nothing.
    EXPECT_THAT(frame(), ElementsAre("Left release", "Right drag"));
    input.fingerUp(1);
    EXPECT_THAT(frame(), IsEmpty());
}

TEST_F(PhysicsTest, TapsGoThroughSeeThroughCamerasAndFollowPerspective) {
    load(R"(
      - {name: Eye, components: {Camera: {perspective: true, fieldOfView: 90}}}
      - {name: Hud, position: [100, 0], components: {Camera: {depth: 1, background: [0, 0, 0, 0]}}}
      - {name: Far, position: [0, 5, 10], components: {BoxCollider: {size: [1, 12]}}}
      - {name: Behind, position: [0, 0, -10], components: {BoxCollider: {size: [99, 99]}}}
      - {name: Badge, position: [100, 0], components: {BoxCollider: {}}})");
    Physics& physics = world().physics();
    // Far also lies under this point, but Hud has the greater depth, so its Badge is asked first.
    EXPECT_TRUE(physics.colliderUnder({400, 240}).is(get<BoxCollider>("Badge")));
    // Hud sees nothing here and passes the tap on to Eye. At 90 degrees, 120 of 240 pixels up
    // means 5 units at distance 10, inside Far's -1 to 11.
    EXPECT_TRUE(physics.colliderUnder({400, 360}).is(get<BoxCollider>("Far")));
    // Twenty pixels aside is 0.83 units at that distance, past Far's half width of 0.5. Behind is
    // wide enough to be hit if rays also ran backwards.
    EXPECT_FALSE(physics.colliderUnder({420, 360}));
}

TEST_F(PhysicsTest, RaysMeetTheNearestBoxWithinReachAndPlanesAhead) {
    load(R"(
      - {name: Near, position: [2, 0, 5], rotation: 90, components: {BoxCollider3D: {size: [1, 6, 1]}}}
      - {name: Far, position: [0, 0, 9], scale: [4, 4, 0], components: {BoxCollider3D: {}}})");
    Physics& physics = world().physics();
    // An empty ray starts at the origin and runs along +z. The quarter turn lays Near's long side
    // along x, from -1 to 5, which brings it into the way.
    EXPECT_TRUE(physics.castRay({}, 100).is(get<BoxCollider3D>("Near")));
    // At a height of 1 the ray clears Near, which is now only 0.5 high, and meets Far, although
    // Far's depth is scaled to nothing.
    EXPECT_TRUE(physics.castRay({{0, 1, 0}}, 100).is(get<BoxCollider3D>("Far")));
    // Near's front face is at z = 4.5, just out of reach.
    EXPECT_FALSE(physics.castRay({}, 4));
    EXPECT_FALSE(physics.castRay({{0, 0, 0}, {0, 0, -1}}, 100));

    // The plane is given by a point on it and its normal. One behind the ray, or parallel to it as
    // in the last case, gives no meeting.
    EXPECT_EQ(meetPlane({{1, 2, 0}}, {0, 0, 3}, {0, 0, 1}), Vec3(1, 2, 3));
    EXPECT_FALSE(meetPlane({}, {0, 0, -3}, {0, 0, 1}));
    EXPECT_FALSE(meetPlane({}, {0, 1, 0}, {0, 1, 0}));
}

TEST_F(PhysicsTest, A3DBodyTakesAForceForOneStepAndEntersTriggers) {
    load(R"(
      - {name: Ball, rotation: 90, components: {Feeler: {}, RigidBody3D: {gravity: 0, mass: 2}, BoxCollider3D: {}}}
      - {name: Hoop, position: [0, 3], components: {Feeler: {}, BoxCollider3D: {trigger: true}}})");
    // The ball is turned by 90 degrees, so its own x points up. A force of 500 on a mass of 2 for
    // one step of 0.02 seconds gives the speed of 5; lasting longer, it would give more.
    get<RigidBody3D>("Ball").addForceAlongOwnAxes({500, 0, 0});
    wait(1);
    EXPECT_NEAR(get<RigidBody3D>("Ball").velocity.y, 5, 1e-3f);
    EXPECT_THAT(infos, ElementsAre("Ball enter3D Hoop", "Hoop enter3D Ball"));
}

}  // namespace
}  // namespace gloam
