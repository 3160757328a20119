/*
 * Plays clips and state controllers on a small stage and checks what reaches the object they
 * animate. Curves write to Doll, its child Arm and a Puppet component, and events call Puppet's
 * methods, which note the calls in one string. Time moves by whole frames, so the expected values
 * depend on how many frames have run since a clip or state began. The last test reads faulty
 * controllers without playing them.
 */
#include <fmt/format.h>

#include "engine/content/reader.h"
#include "engine/world/property.h"
#include "support/stage.h"

namespace gloam {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// Something for clips to key and to call.
class Puppet final : public Component {
public:
    // A whole number, which steps from key to key where a float would ease.
    int pose = 0;
    std::string word;
    GLOAM_FIELDS(pose, word)

    void mark(const std::string& label) { marks += label; }
    // Switches off the object whose player is firing the event, in the middle of that frame.
    void hide() { object().setActive(false); }
    // Moves clip A by name, so a test that calls this needs a clip so named.
    void rewind(float seconds) { get<ClipPlayer>()->setTime("A", seconds); }
    // Marks the label now and again a frame later.
    Routine twice(std::string label) {
        marks += label;
        co_await nextFrame();
        marks += label;
    }
    GLOAM_METHODS(mark, hide, rewind, twice)

    std::string marks;
};

class Animation : public testing::Test, public Stage {
protected:
    // The kind must be known before a scene that names Puppet is loaded.
    Animation() { kinds.add<Puppet>(); }

    // The puppet is disabled, which must not keep events from it.
    void loadDoll(std::string_view component, bool active = true) {
        load(
            fmt::format("[{{name: Doll, active: {}, children: [{{name: Arm}}], components: {{{}, "
                        "Puppet: {{enabled: false}}}}}}]",
                        active, component));
    }
    // Takes the inside of the clips map, and in more any further fields of the ClipPlayer.
    ClipPlayer& loadClips(std::string_view clips, std::string_view more = "") {
        loadDoll(fmt::format("ClipPlayer: {{clips: {{{}}}, {}}}", clips, more));
        return get<ClipPlayer>("Doll");
    }
    // Loaded inactive, so that no time has passed.
    Animator& loadController(std::string_view controller) {
        write("doll.yaml", controller);
        loadDoll("Animator: {controller: doll.yaml}", false);
        doll().setActive(true);
        return get<Animator>("Doll");
    }

    // In frames of a quarter of a second, which add up exactly.
    void quarters(int count = 1) {
        for (; count > 0; --count) world().frame(0.25f);
    }
    Object& doll() { return object("Doll"); }
    Puppet& puppet() { return get<Puppet>("Doll"); }
    // Empties the marks as it returns them, so each check covers what came since the one before.
    std::string takeMarks() { return std::exchange(puppet().marks, ""); }
};

TEST_F(Animation, CurvesEaseBetweenTheirKeys) {
    // The default ease is smooth: a quarter of the way from 0 to 8 it gives 8 * (3 * 0.0625 - 2 *
    // 0.015625) = 1.25, where a linear curve gives 2.
    const struct {
        const char* clip;
        float time, x;
    } cases[] = {
        {"ease: linear, curves: {x: {0: 0, 1: 8}}", 0.25f, 2},
        {"curves: {x: {ease: step, 0: 1, 1: 8}}", 0.99f, 1},
        {"curves: {x: {0: 0, 1: 8}}", 0.25f, 1.25f},              // flat at the start
        {"curves: {x: {0: 0, 1: 8, 2: 8, 3: 0}}", 1.5f, 8},       // no overshoot
        {"curves: {x: {0: 0, 1: 1, 2: 2, 3: 3}}", 1.25f, 1.25f},  // no halt at a key on the way
        {"loop: true, curves: {x: {0: 0, 1: 360}}", 2.25f, 90},   // nor where a loop closes
        {"length: 3, curves: {x: {1: 4, 2: 6}}", 0.5f, 4},        // level before the first key
        {"loop: true, curves: {x: {0: 0, 1: 5}}", 1, 5},          // one whole pass shows the last frame
    };
    std::string clips;
    // Each clip is named by its own text, which then also labels a failure.
    for (const auto& each : cases) clips += fmt::format("'{0}': {{{0}}},", each.clip);
    auto& player = loadClips(clips);
    for (const auto& [clip, time, x] : cases) {
        // At speed 0 the clip stays at the time set, however many frames pass, and still counts as
        // playing.
        player.setSpeed(clip, 0);
        player.setTime(clip, time);
        player.play(clip);
        frames(2);
        EXPECT_NEAR(doll().x(), x, 1e-4) << clip;
        EXPECT_TRUE(player.playing());
    }
}

TEST_F(Animation, AOneShotWritesItsLastValuesAndThenLetsGo) {
    auto& player = loadClips(
        "A: {curves: {'Arm:y': {0: 0, 0.6: 3}, 'Arm:active': {0: true, 0.6: false},"
        " Puppet.pose: {0: 1, 0.6: 9}, Puppet.word: hello}}");
    player.play("A");
    quarters(2);
    // Playing a clip that is already playing does not restart it: at 0.5 now, the next quarter
    // takes it past its end at 0.6. A restart would leave it at 0.25.
    player.play("A");
    EXPECT_EQ(puppet().pose, 1);
    EXPECT_EQ(puppet().word, "hello");
    quarters();
    EXPECT_EQ(puppet().pose, 9);
    EXPECT_EQ(object("Arm").y(), 3);
    EXPECT_FALSE(object("Arm").active());
    EXPECT_FALSE(player.playing());

    // Once the clip has ended, a value set from outside stays.
    puppet().pose = 4;
    quarters();
    EXPECT_EQ(puppet().pose, 4);
    // After its end, a play begins again from 0, so pose is back at its first key.
    player.play("A");
    quarters();
    EXPECT_EQ(puppet().pose, 1);
}

// Clips are bound before they play, and bound again if what they key has been replaced since.
TEST_F(Animation, AClipKeysWhatIsThereWhenItFirstPlays) {
    auto& player = loadClips("A: {curves: {'Arm:x': 5}}");
    object("Arm").destroy();
    frames(1);
    Object& arm = world().create("Arm", doll());
    player.play("A");
    frames(1);
    EXPECT_EQ(arm.x(), 5);
}

TEST_F(Animation, EventsFireOncePerPass) {
    write("marks.yaml",
          "{length: 0.5, events: [{time: 0, call: mark, with: (}, {time: 0.5, call: mark, with: )}]}");
    // A takes the length and both events of marks.yaml and adds its own x between them.
    auto& player = loadClips(
        "A: {use: marks.yaml, events: [{time: 0.25, call: mark, with: x}]}, Loop: {use: marks.yaml, loop: "
        "true}");
    player.play("A");
    quarters(4);
    EXPECT_EQ(takeMarks(), "(x)");

    // Backwards from the end, the events come in reverse order, the one at the very start of play
    // included.
    player.setSpeed("A", -1.5f);
    player.setNormalisedTime("A", 1);
    player.play("A");
    quarters(4);
    EXPECT_EQ(takeMarks(), ")x(");

    // Two frames at speed 5 cover 2.5 seconds, five passes of 0.5. They end just where a sixth
    // begins, so its opening event fires too.
    player.setSpeed("Loop", 5);
    player.play("Loop");
    quarters(2);
    EXPECT_EQ(takeMarks(), "()()()()()(");
    // Setting the time fires nothing, and a clip that stands still does not repeat the event it
    // stands on.
    player.setSpeed("Loop", 0);
    player.setTime("Loop", 0);
    quarters();
    EXPECT_EQ(takeMarks(), "");
    // One frame goes back 0.75 seconds from 0: a whole pass from the end to the start, then half
    // of another. The event at 0, where it stood, is not fired again.
    player.setSpeed("Loop", -3);
    quarters();
    EXPECT_EQ(takeMarks(), ")()");

    player.setSpeed("Loop", 1e30f);  // must not hang
    quarters(2);
}

TEST_F(Animation, AFrameFiresABoundedNumberOfEvents) {
    // A loop of ten microseconds, each a crowd of events: a frame passes more than a thousand of them.
    std::vector<std::string> events;
    // The last event is at 19999 * 5e-10, just inside the length of 1e-5. A frame of 0.25 seconds
    // covers 25,000 passes, far too many events to fire.
    for (int i = 0; i < 20'000; ++i)
        events.push_back(fmt::format("{{time: {}, call: mark, with: e}}", i * 5e-10));
    auto& player =
        loadClips(fmt::format("A: {{loop: true, length: 1e-5, events: [{}]}}", fmt::join(events, ", ")));
    player.play("A");
    quarters(3);
    // The limit is per frame, so three frames fire three times as many, but the warning comes
    // once.
    EXPECT_EQ(takeMarks().size(), 3u * Playback::kMostEventsPerFrame);
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("has more than 1000 events to fire in one frame")));
}

TEST_F(Animation, AnEventMayStartARoutine) {
    auto& player = loadClips("A: {length: 1, events: [{time: 0.5, call: twice, with: t}]}");
    player.play("A");
    // The event falls on the second frame, and the routine it starts goes on in the third although
    // the Puppet is disabled.
    quarters(2);
    EXPECT_EQ(takeMarks(), "t");
    quarters();
    EXPECT_EQ(takeMarks(), "t");
}

TEST_F(Animation, EventsMayRedirectOrStopTheirOwnPlayer) {
    // Without a length, a clip ends at its last event. A is therefore sent back from its very end
    // to 0.25, reaches 0.5 again a frame later and marks in frames 2, 3 and 4. Again restarts
    // itself and still fires the mark that follows, once a frame. Away and Hide lose their later
    // event: the first has handed over to another clip, the second has lost its active object.
    auto& player = loadClips(
        "A: {events: [{time: 0.5, call: mark, with: a}, {time: 0.5, call: rewind, with: 0.25}]},"
        "Again: {events: [{time: 0.25, call: play, with: Again}, {time: 0.25, call: mark, with: b}]},"
        "Away: {events: [{time: 0.1, call: play, with: Hide}, {time: 0.2, call: mark, with: never}]},"
        "Hide: {length: 9, events: [{time: 0.1, call: hide}, {time: 0.1, call: mark, with: never}]}");
    player.play("A");
    quarters(4);
    player.play("Again");
    quarters(2);
    player.play("Away");
    quarters(2);
    EXPECT_EQ(takeMarks(), "aaabb");
    EXPECT_FALSE(doll().active());
    doll().setActive(true);
    // Being activated again does not resume the clip that was cut off.
    EXPECT_FALSE(player.playing());
}

TEST_F(Animation, QueuedClipsFollowOneAnotherAndAutoplayComesWithEachEnable) {
    auto& player = loadClips(
        "A: {length: 0.5, events: [{call: mark, with: a}]}, B: {length: 0.25, events: [{call: mark, with: "
        "b}]}",
        "clip: A, autoplay: true");
    // Both wait for the autoplayed A to end. Together the three last 1.25 seconds, well within
    // eight frames.
    player.queue("B");
    player.queue("A");
    quarters(8);
    EXPECT_EQ(takeMarks(), "aba");

    // Activating the object starts A afresh, and the queued A waits behind it. Neither leaves a
    // mark, as play comes before the next frame.
    doll().setActive(false);
    doll().setActive(true);
    player.queue("A");
    EXPECT_TRUE(player.playing("A"));
    player.play("B");  // drops the queue
    quarters(4);
    EXPECT_EQ(takeMarks(), "b");

    // A clip asked for while the object is inactive starts with it, in place of the autoplay clip.
    doll().setActive(false);
    player.play("B");
    doll().setActive(true);
    EXPECT_TRUE(player.playing("B"));
}

TEST_F(Animation, CrossFadesBlendWithoutPopping) {
    auto& player = loadClips(
        "A: {loop: true, length: 0.25, curves: {x: 4, angle: 350, Puppet.pose: 1}, events: [{call: mark, "
        "with: a}]},"
        "B: {loop: true, curves: {x: 8, y: 4, angle: 30, Puppet.pose: 2}}, C: {curves: {x: 2}}");
    player.play("A");
    quarters();
    // Drops the mark A made before the fade, so the empty check below is about the fade alone: a
    // clip fading out fires no events, although A loops twice meanwhile.
    takeMarks();
    player.crossFade("B", 1);
    quarters(2);
    // Half way through the fade, x is between 4 and 8. A does not key y, so that comes from the
    // object's own 0.
    EXPECT_EQ(doll().position(), Vec3(6, 2, 0));
    // The short way from 350 to 30 is 40 degrees through 0, and half of it ends at 10. A pose of
    // whole numbers is not blended but taken from B.
    EXPECT_NEAR(doll().angle(), 10, 1e-3);
    EXPECT_EQ(puppet().pose, 2);
    EXPECT_EQ(takeMarks(), "");

    // The new fade starts from the blend as it stands, not from B's values: a quarter of the way
    // from 6 to 2 is 5. C does not key y, which stays at 2.
    player.crossFade("C", 1);
    quarters();
    EXPECT_EQ(doll().position(), Vec3(5, 2, 0));
    quarters(3);  // the clip is shorter than the fade
    EXPECT_EQ(doll().x(), 2);
    EXPECT_FALSE(player.playing());
}

TEST_F(Animation, TransitionsWaitForConditionsAndExitTimes) {
    auto& animator = loadController(R"(
parameters: {Speed: float, Stop: bool}
states:
  Idle: {tag: idle, transitions: [{to: Step, when: [Speed > 0.1, Stop == false]}]}
  Step: {tag: step, speed: 2, clip: {curves: {x: {0: 0, 1: 5}}}, transitions: [{to: Halt, after: 1.5}]}
  Halt: {tag: halt, transitions: [{to: Idle}]})");
    animator.setFloat("Speed", 1);
    // With Stop set, one of the two conditions fails, and a transition needs both.
    animator.setBool("Stop", true);
    quarters(6);
    // A state without a clip counts as one second long, so six quarters make 1.5.
    EXPECT_EQ(animator.normalisedTime(), 1.5f);
    animator.setBool("Stop", false);
    // The frame that enters a state also moves it on, here by 0.5 at speed 2. After the third
    // frame Step is at 1.5, the time its transition waits for.
    quarters(2);
    // The clip ended at 1, but unlike a one-shot in a ClipPlayer, a state goes on writing its last
    // value.
    doll().setX(0);
    quarters();
    EXPECT_EQ(doll().x(), 5);
    // A state is left in the frame after its conditions are met, one transition a frame. Halt,
    // whose transition has no condition, is therefore seen for one frame and not skipped.
    for (const char* tag : {"step", "halt", "idle"}) {
        EXPECT_TRUE(animator.stateHasTag(tag)) << tag;
        quarters();
    }
}

TEST_F(Animation, AControllerExtendsTheOneItUses) {
    write("base.yaml", R"(
parameters: {Position: int}
states: {Idle: ~, Sit: {tag: old}}
any: [{to: Sit, when: Position > 0}])");
    auto& animator = loadController(R"(
use: base.yaml
states: {Sit: {tag: sit}, Lie: {tag: lie}}
any: [{to: Lie, when: Position == 2}])");
    // The state named again replaces the base's, so the tag is sit and not old.
    animator.setInt("Position", 1);
    quarters();
    EXPECT_TRUE(animator.stateHasTag("sit"));
    // At 2 both rules hold, and the one of the extending file wins over the base's. A time of 1
    // after four frames shows that Lie was entered once and neither left nor restarted.
    animator.setInt("Position", 2);
    quarters(4);
    EXPECT_TRUE(animator.stateHasTag("lie"));
    EXPECT_EQ(animator.normalisedTime(), 1);
}

TEST_F(Animation, StatesCanBePlayedByName) {
    write("slide.yaml", "{length: 2, ease: linear, curves: {x: {0: 0, 2: 8}}}");
    auto& animator =
        loadController("states: {Rest: ~, On: {clip: slide.yaml}, Back: {clip: slide.yaml, speed: -1}}");
    animator.speed = 0;
    // Playing the state that is already on jumps to the new share of its length.
    for (const float share : {0.75f, 0.25f}) {
        animator.play("On", share);
        quarters();
        EXPECT_EQ(doll().x(), 8 * share);
    }
    animator.speed = 1;
    // The fade is a share of the clip's two seconds, so it lasts half a second and one frame is
    // half of it. On moves from 0.25 to 0.375, where x is 3. Back is at 0.375 as well, but runs
    // from the end, where x is 5.
    animator.crossFade("Back", 0.25f, 0.25f);
    quarters();
    EXPECT_EQ(animator.normalisedTime(), 0.375f);
    EXPECT_EQ(doll().x(), (3 + 5) / 2);
}

TEST_F(Animation, DeactivatingResetsTheStateAndDisablingFreezesIt) {
    write("doll.yaml", "{parameters: {Position: int}, start: Idle, states: {Sit: ~, Idle: {tag: idle}}}");
    loadDoll("Animator: {controller: doll.yaml}", false);
    auto& animator = get<Animator>("Doll");
    // A controller's parameter is reached like a field of the Animator, and a float set through it
    // arrives as an int.
    const Property position(doll(), "Animator.Position", Property::Space::Local);
    position.set(3.0);
    EXPECT_EQ(animator.getInt("Position"), 3);
    animator.setInt("Position", 7);

    doll().setActive(true);
    animator.play("Sit");
    quarters();
    animator.setEnabled(false);
    quarters();
    animator.setEnabled(true);
    quarters();
    // Two of the three frames count; the disabled one does not.
    EXPECT_EQ(animator.normalisedTime(), 0.5f);

    // Deactivation resets the state even if the Animator was disabled first. The start state is
    // the one named by start, not the first listed, and the parameters keep their values.
    animator.setEnabled(false);
    doll().setActive(false);
    doll().setActive(true);
    animator.setEnabled(true);
    EXPECT_TRUE(animator.stateHasTag("idle"));
    quarters();
    EXPECT_EQ(animator.normalisedTime(), 0.25f);
    EXPECT_EQ(position.text(), "7");
}

TEST_F(Animation, WhatIsMissingIsAWarningAndTheRestPlaysOn) {
    loadDoll(
        "Animator: ~, ClipPlayer: {clips: {Wave: {loop: true, length: 0.1, events: [{call: stop}],"
        " curves: {'Leg:x': 1, Sprite.size: 1, Puppet.pose: 1.5, 'Arm:x': 1, y: 2}}}}");
    get<ClipPlayer>("Doll").play("Wave");
    get<ClipPlayer>("Doll").play("Wove");
    get<Animator>("Doll").setInt("Position", 1);
    // Arm goes after Wave was started, and that brings no warning; its curve just has nothing to
    // write to.
    object("Arm").destroy();
    quarters(3);
    EXPECT_EQ(doll().y(), 2);
    // Each is said once, although Wave loops through all three frames. Asking for the unknown Wove
    // has not stopped Wave either, or y would not be 2.
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("no controller"), HasSubstr("did you mean 'Wave'"),
                                      HasSubstr("no 'Leg'"), HasSubstr("Doll has no 'Sprite'"),
                                      HasSubstr("'Puppet.pose'"), HasSubstr("calls 'stop'")));
}

TEST_F(Animation, MistakesAreReportedWithTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"start: Idel", "did you mean 'Idle'"},
        {"any: [{to: Run}]", "no state 'Run'"},
        {"any: [{when: Pose == 1}]", "needs a state"},
        {"any: [{to: Idle, when: Poze == 1}]", "did you mean 'Pose'"},
        {"any: [{to: Idle, when: Pose = 1}]", "expected a condition"},
        {"any: [{to: Idle, when: Pose == true}]", "not 'true'"},
        {"parameters: {Pose: float}", "another type"},
        {"parameters: {Jump: trigger}", "bool, int or float"},
        {"states: {A: {clip: {curves: {x: {1: 0, 0.5: 1}}}}}", "must be later"},
        {"states: {A: {clip: {curves: {x: {-1: 0}}}}}", "not negative"},
        {"states: {A: {clip: {curves: {x: {ease: step}}}}}", "no keys"},
        {"states: {A: {clip: {curves: {x: [1, 2]}}}}", "a number, a flag or a text"},
        {"states: {A: {clip: {length: 1, events: [{time: 2, call: mark}]}}}", "after the clip's end"},
        {"states: {A: {clip: {curves: {'Arm:Puppet.poze': 1}}}}", "did you mean 'pose'"},
        {"states: {A: {clip: {curves: {Spirte.enabled: true}}}}", "did you mean 'Sprite'"},
        {"states: {A: {clip: {events: [{call: bow}]}}}", "no kind of component has a method 'bow'"},
    };
    write("base.yaml", "{parameters: {Pose: int}, states: {Idle: ~}}");
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        write(fmt::format("{}.yaml", i), fmt::format("use: base.yaml\n{}", cases[i].first));
    }
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // A new reader for each case, so that its list holds the one error of that case and none
        // from before.
        ContentReader reader(world().pack());
        EXPECT_FALSE(Controller::read(reader, Node::scalar(fmt::format("{}.yaml", i))));
        EXPECT_THAT(reader.errors(), ElementsAre(AllOf(HasSubstr(".yaml:2: "), HasSubstr(cases[i].second))));
    }
}

}  // namespace
}  // namespace gloam
