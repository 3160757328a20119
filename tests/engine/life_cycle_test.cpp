/*
 * Loads small scenes of Probes, which log each step they are told of as a line such as "A start",
 * and compares the log with the expected order. life() and noted() pick lines from that log and
 * empty it, so each check covers what happened since the one before. The tests go from the stages
 * of a single frame through creation, lookup and destruction to the limits on what a world holds,
 * then to changes of scene and to the clock. The three suites share one fixture under different
 * names.
 */
#include <fmt/core.h>

#include "probe.h"

namespace gloam {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Ge;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Le;
using testing::SizeIs;

using LifeCycle = ProbeTest;
using Scenes = ProbeTest;
using Time = ProbeTest;

TEST_F(LifeCycle, AFrameRunsItsStagesInOrder) {
    writeScene("Next", "[{name: N, components: {Probe: {}}}]");
    load(R"(
      - {name: Cam, components: {Camera: {}}}
      - {name: Zone, components: {BoxCollider: {size: [3, 3], trigger: true}}}
      - {name: A, components: {Probe: {}, Sprite: {enabled: false}, BoxCollider: {}, RigidBody: {gravity: 0}}})");
    // These frames take the creation steps and the first contact with the zone out of the way, so
    // that the frame under test sees a "stay".
    frames(2);
    // Enabled only now, so that the sprite comes into view in the very frame that is measured.
    get<Sprite>("A").setEnabled(true);
    Probe& a = probe("A");
    // Started before the other routine but expected after the gui: the stage decides when a
    // routine goes on, not the order of starting.
    a.start(a.after(endOfFrame(), "end"));
    a.start(a.after(nextFrame(), "routine"));
    // The request waits until the frame is over, so A still runs every stage and is destroyed
    // before N is created.
    a.loadScene("Next");
    world().input().fingerDown(0, {400, 240});
    infos.clear();
    // Exactly one fixed step of time gives exactly one "A fixed". The touch adds a pass to the
    // usual two of the gui, hence "A gui" three times.
    world().frame(Clock::kFixedStep);
    EXPECT_THAT(infos, ElementsAre("A fixed", "A stay", "A tap", "A frame", "A routine", "A animate",
                                   "A late", "A visible", "A gui", "A gui", "A gui", "A end", "A disable",
                                   "A destroy", "N create", "N enable"));
}

TEST_F(LifeCycle, AllAreCreatedThenEnabledThenStarted) {
    load(R"(
      - {name: A, components: {Probe: {}}}
      - {name: Off, components: {Probe: {enabled: false}}}
      - {name: Hidden, active: false, children: [{name: Inner, components: {Probe: {}}}]}
      - {name: B, components: {Probe: {}}})");
    // A disabled component is created but neither enabled nor started; one in an inactive object
    // is not even created. Each step is finished for all objects before the next begins.
    EXPECT_THAT(life(), ElementsAre("A create", "Off create", "B create", "A enable", "B enable", "A start",
                                    "B start"));

    // Creation and enabling happen within this call, while the start waits for the next frame.
    object("Hidden").setActive(true);
    EXPECT_THAT(life(), ElementsAre("Inner create", "Inner enable"));
    frames();
    // Switching off and on again repeats disable and enable, but never the start.
    object("Hidden").setActive(false);
    object("Hidden").setActive(true);
    frames();
    EXPECT_THAT(life(), ElementsAre("Inner start", "Inner disable", "Inner enable"));
}

// Says, as it is created, what it finds in the fields of another object.
class Looker final : public Component {
public:
    Ref<Probe> peer;
    GLOAM_FIELDS(peer)

    void onCreate() override {
        // Goes through two references, so it needs the fields of the peer as well as its own to be
        // set.
        log().info(fmt::format("{} sees {} {}", object().name(), peer->number, peer->other->name()));
    }
};

TEST_F(LifeCycle, EveryFieldOfTheSceneIsSetBeforeTheFirstCreationStep) {
    kinds.add<Looker>();
    // A is created before B. Were each object filled just before its own creation, A would find
    // B's number and reference still unset.
    load(R"(
      - {name: A, components: {Looker: {peer: B}}}
      - {name: B, components: {Probe: {number: 5, other: C}}}
      - {name: C})");
    EXPECT_THAT(noted({"sees 5 C", "create"}), ElementsAre("A sees 5 C", "B create"));
}

TEST_F(LifeCycle, WhatWakesInMidFrameStartsBeforeItsNextStage) {
    load("[{name: A, components: {Probe: {}}}, {name: B, active: false, components: {Probe: {}}}]");
    // B wakes after the frame stage has begun. It starts before the late stage and takes part in
    // that, but its own "B frame" is missed.
    probe("A").on["frame"] = [&] { object("B").setActive(true); };
    infos.clear();
    frames();
    EXPECT_THAT(noted({"start", "frame", "late"}), ElementsAre("A frame", "B start", "A late", "B late"));
}

TEST_F(LifeCycle, ADisabledComponentGetsCallsButNoSteps) {
    load(R"(
      - {name: Cam, components: {Camera: {}}}
      - {name: A, components: {Probe: {enabled: false}, Sprite: {}, BoxCollider: {}}})");
    world().input().fingerDown(0, {400, 240});
    frames(3);
    // The disabled Probe is still created and still told of being seen and tapped, since these are
    // calls from outside. Its own steps, such as start and frame, do not run.
    EXPECT_THAT(infos, ElementsAre("A create", "A visible", "A tap"));
}

TEST_F(LifeCycle, LookupsFindActiveObjectsButAnyComponent) {
    load(R"(
      - {name: Twin, tag: pair, active: false}
      - {name: Twin, tag: pair, position: [1, 0], components: {Sprite: {enabled: false}}}
      - {name: Twin, tag: pair, position: [2, 0]})");
    // The first Twin is inactive and is passed over, so the one at x 1 is found. Its sprite is
    // disabled, yet get finds it, by the base type as well as by name.
    EXPECT_EQ(world().find("Twin")->x(), 1);
    EXPECT_EQ(world().findAllTagged("pair").size(), 2);
    EXPECT_TRUE(world().findTagged("pair")->get<Renderer>());
    EXPECT_TRUE(world().find("Twin")->get("Sprite"));
    EXPECT_FALSE(world().find("Nobody"));
}

TEST_F(LifeCycle, ComponentsInChildrenComeDepthFirstAndHiddenOnesOnlyWhenAskedFor) {
    load(R"(
      - name: Root
        components: {Sprite: {}}
        children:
          - {name: Hidden, active: false, components: {Sprite: {}}, children: [{name: Inner, components: {Sprite: {}}}]}
          - {name: Bare, children: [{name: Deep, components: {Sprite: {}}}]}
          - {name: Last, components: {Sprite: {}}})");
    const auto names = [](const std::vector<Ref<Sprite>>& sprites) {
        std::vector<std::string> found;
        for (const Ref<Sprite>& sprite : sprites) found.push_back(sprite->object().name());
        return found;
    };
    const Object& root = *world().find("Root");
    // An inactive object hides its whole branch, so Inner is missing too although it is not
    // switched off itself. Bare has no sprite but is still searched, which is how Deep is found.
    EXPECT_THAT(names(root.getInChildren<Sprite>()), ElementsAre("Root", "Deep", "Last"));
    EXPECT_THAT(names(root.getInAllChildren<Sprite>()),
                ElementsAre("Root", "Hidden", "Inner", "Deep", "Last"));
}

TEST_F(LifeCycle, DestructionWaitsForTheEndOfTheFrameAndEmptiesReferences) {
    load(R"(
      - {name: A, components: {Probe: {other: Child, peer: Child}}}
      - {name: B, children: [{name: Child, components: {Probe: {}}}]}
      - {name: Asleep, active: false, components: {Probe: {}}})");
    Probe& a = probe("A");
    const Ref<Object> asleep = object("Asleep");
    asleep->destroy(0.5f);
    object("B").destroy();
    // Child is already going with its parent B. Being destroyed twice over, it must still be told
    // only once.
    object("Child").destroy();
    infos.clear();
    frames();
    EXPECT_THAT(noted({"late", "disable", "destroy"}),
                ElementsAre("A late", "Child late", "Child disable", "Child destroy"));
    // References to the object and to its component are both empty after the frame, and B is gone
    // with its child.
    EXPECT_FALSE(a.other || a.peer || world().find("B"));

    // Half a second is 30 frames of 1/60 s. One has passed, 28 more leave the object alive, and
    // the 30th ends it.
    frames(28);
    EXPECT_TRUE(asleep);
    frames();
    EXPECT_FALSE(asleep);
    EXPECT_THAT(life(), IsEmpty()) << "what was never created is not told of its end";

    // Removes the component and leaves the object. The reference a must not be used after the next
    // frame, when the Probe is gone.
    a.remove();
    frames();
    EXPECT_THAT(life(), ElementsAre("A disable", "A destroy"));
    EXPECT_FALSE(object("A").get<Probe>());
}

TEST_F(LifeCycle, ADestroyStepMayDestroyOthersAndCannotHandOutItsOwnObject) {
    load("[{name: A, components: {Probe: {}}}, {name: B, components: {Probe: {}}}, {name: Stray}]");
    // Runs while A is being taken apart. B still goes in the same frame, but whatever is hung on A
    // now would go down with it or be left with a dead parent, so Stray stays a root and Late does
    // not come to be.
    probe("A").on["destroy"] = [&] {
        object("B").destroy();
        object("Stray").setParent(object("A"));
        world().create("Late", object("A")).add<Probe>();
    };
    object("A").destroy();
    infos.clear();
    frames();
    EXPECT_THAT(life(), ElementsAre("A disable", "A destroy", "B disable", "B destroy"));
    EXPECT_FALSE(object("Stray").parent());
    EXPECT_THAT(world().findAll("Late"), IsEmpty());
}

TEST_F(LifeCycle, FollowingAnEmptyReferenceIsLoggedOnceAndTheGameGoesOn) {
    load("[{name: A, components: {Probe: {}}}, {name: B, components: {Probe: {}}}]");
    probe("A").on["frame"] = [&] { probe("A").other->setX(1); };
    infos.clear();
    frames(2);
    // The step fails in both frames but is told once. B's step still runs after it, and A's is
    // called again in the next frame.
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("Test: A:Probe: ")));
    EXPECT_THAT(noted({"frame"}), ElementsAre("A frame", "B frame", "A frame", "B frame"));
}

TEST_F(LifeCycle, StepsThatSetOneAnotherOffAreCutShort) {
    load("[{name: A, components: {Probe: {}}}]");
    Probe& a = probe("A");
    // Each step undoes the other from within, so the calls nest deeper and deeper until they are
    // cut off.
    a.on["enable"] = [&] { a.setEnabled(false); };
    a.on["disable"] = [&] { a.setEnabled(true); };
    a.setEnabled(false);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("without end")));
}

TEST_F(LifeCycle, TemplatesThatSpawnOneAnotherStopAtTheBudgetOfObjects) {
    // Each copy throws a copy of the next every frame, so the world doubles as often.
    for (int n = 0; n < 11; ++n) {
        // The templates form a ring: t0 makes t1, and so on, and t10 makes t0 again, since (10 +
        // 1) % 11 is 0.
        write(fmt::format("templates/t{}.yaml", n),
              fmt::format(
                  "name: T\ncomponents:\n  RigidBody: {{}}\n  ObjectMaker: {{Prefab: templates/t{}.yaml}}",
                  (n + 1) % 11));
    }
    load("[{name: T, components: {RigidBody: {}, ObjectMaker: {Prefab: templates/t0.yaml}}}]");
    // Far more frames than needed: eleven doublings already give 2048, more than the 2000 allowed.
    frames(60);
    EXPECT_EQ(world().findAll("T").size(), World::kMostObjects);
    const std::vector<std::string> errors = takeErrors();
    EXPECT_THAT(errors, Each(AllOf(HasSubstr("Test: T:ObjectMaker: a copy of 'templates/t"),
                                   HasSubstr("is not made: the world holds 2000 objects"))));
    // The message names the template, and each different message is told once, so eleven templates
    // give at most eleven errors over all these frames.
    EXPECT_THAT(errors, SizeIs(AllOf(Ge(1u), Le(11u))));

    // Play goes on, and room that is freed may be used again.
    EXPECT_THROW(world().create("Fresh"), std::runtime_error);
    // Destroyed objects keep their room until the frame ends, so one frame has to pass before the
    // next creation.
    for (Object* copy : world().findAll("T")) copy->destroy();
    frames(1);
    EXPECT_TRUE(world().create("Fresh").active());
}

TEST_F(LifeCycle, TemplatesThatSpawnOneAnotherStopAtTheBudgetOfComponents) {
    // Ten components a copy: the world runs out of room for them at half its most objects.
    const std::string_view parts = "RigidBody: {}, Sprite: [&s {}, *s, *s, *s, *s, *s, *s, *s]";
    write("templates/t.yaml",
          fmt::format("name: T\ncomponents: {{{}, ObjectMaker: {{Prefab: templates/t.yaml}}}}", parts));
    load(fmt::format("[{{name: T, components: {{{}, ObjectMaker: {{Prefab: templates/t.yaml}}}}}}]", parts));
    frames(60);
    // 10000 components at ten a copy are 1000 objects, so this limit is met well before that of
    // 2000 objects. A copy is made whole or not at all, which is why the number is exact.
    EXPECT_EQ(world().findAll("T").size(), World::kMostComponents / 10);
    const std::vector<std::string> errors = takeErrors();
    EXPECT_THAT(errors, Each(HasSubstr("a copy of 'templates/t.yaml' is not made: the world holds 10000 "
                                       "components, its most")));
    EXPECT_THAT(errors, SizeIs(Ge(1u)));

    // Nor may a script add one to an object that is there.
    EXPECT_THROW(world().findAll("T").front()->add<Sprite>(), World::Full);
}

TEST_F(Scenes, TheLastLoadWinsAndAFaultyOneLeavesTheSceneRunning) {
    writeScene("Broken", "[{name: X, components: {Probe: {}, Sprit: {}}}]");
    writeScene("Other");
    load("[{name: A, components: {Probe: {}}}]");
    infos.clear();
    for (const char* refused : {"Broken", "../scenes/Other"}) {
        // This valid request is replaced by the next one before the frame ends. That the next is
        // then refused does not bring it back, and Test runs on.
        world().loadScene("Other");
        world().loadScene(refused);
        frames(2);
        // One error after two frames: a refused request is dropped and not tried again.
        EXPECT_EQ(takeErrors().size(), 1);
        EXPECT_EQ(world().sceneName(), "Test");
    }
    EXPECT_THAT(life(), IsEmpty());

    // A scene can also be asked for by its number. The name changes only with the end of the
    // frame.
    world().loadScene(1);
    EXPECT_EQ(world().sceneName(), "Test");
    frames();
    EXPECT_EQ(world().sceneName(), "Other");
}

TEST_F(Scenes, NothingInASceneThatIsBeingLeftIsActivated) {
    writeScene("Next");
    load("[{name: A, components: {Probe: {other: B}}}, {name: B, active: false, components: {Probe: {}}}]");
    // Runs while the scene is being left. B is not created despite being activated, and Late
    // neither lives for a moment nor slips into the next scene.
    probe("A").on["disable"] = [&] {
        probe("A").other->setActive(true);
        world().create("Late").add<Probe>();
    };
    infos.clear();
    // Unlike loadScene, this changes the scene within the call, with no frame in between.
    world().enterScene("Next");
    EXPECT_THAT(life(), ElementsAre("A disable", "A destroy"));
    EXPECT_THAT(world().objectNames(), IsEmpty());
}

TEST_F(Scenes, AKeptObjectOutlivesItsSceneWithItsChildrenAndRoutines) {
    writeScene("Next");
    load(R"(
      - {name: Holder, position: [3, 0], children: [
          {name: Kept, components: {Probe: {other: Holder}}, children: [{name: Child}]}]})");
    Probe& kept = probe("Kept");
    // Kept has to leave its parent, which goes with the old scene. It keeps its place in the
    // world, so Child is still at x 3 afterwards.
    kept.object().keepAcrossScenes();
    // 0.1 s is longer than the one frame until the change of scene, so the routine wakes in the
    // new one.
    kept.start(kept.after(seconds(0.1f), "woke"));
    kept.clock().setScale(0.5f);
    kept.loadScene("Next");
    infos.clear();
    wait(0.3f);
    EXPECT_THAT(noted({"woke", "disable", "start"}), ElementsAre("Kept woke"));
    // What is kept does not keep what it refers to: Holder is destroyed, and the reference
    // empties.
    EXPECT_FALSE(kept.other);
    EXPECT_EQ(object("Child").x(), 3);
    EXPECT_EQ(kept.clock().scale(), 0.5f);
}

// Counts its kind's creations in the state that they all share.
class Counted final : public Component {
public:
    // statics<Counted>() gives the world's one object of this type, shared by every Counted.
    struct Statics {
        int created = 0;
    };
    void onCreate() override { ++world().statics<Counted>().created; }
};

TEST_F(Scenes, WhatAKindSharesOutlivesALoad) {
    kinds.add<Counted>();
    writeScene("Next", "[{name: B, components: {Counted: }}]");
    load("[{name: A, components: {Counted: }}]");
    world().enterScene("Next");
    // One creation in each scene. Had the load cleared the shared state, this would be 1.
    EXPECT_EQ(world().statics<Counted>().created, 2);
}

TEST_F(Time, AFrameIsCappedThenScaledAndALongLoadIsNotALongFrame) {
    load("[{name: A, components: {Probe: {}}}]");
    Clock& clock = world().clock();
    clock.setScale(3);
    infos.clear();
    // Ten seconds are first cut to a third of one and then tripled to 1 s of play, which makes 50
    // fixed steps of 0.02 s.
    world().frame(10);
    EXPECT_FLOAT_EQ(clock.frameTime(), 1);
    EXPECT_EQ(noted({"fixed"}).size(), 50);

    world().enterScene("Test");
    world().frame(10);
    // The first frame after a scene is entered counts as 1/60 s whatever time is passed in, so
    // that the time spent loading does not make the game jump.
    EXPECT_FLOAT_EQ(clock.realFrameTime(), 1.0f / 60);
    // A time that is not a number counts as none. Let through, it would turn every sum it enters
    // into NaN, and comparisons with a cap would not stop it.
    world().frame(std::nanf(""));
    EXPECT_EQ(clock.frameTime(), 0);
}

}  // namespace
}  // namespace gloam
