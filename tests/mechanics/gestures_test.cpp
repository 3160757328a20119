/*
 * Checks timed gestures: button and swipe windows opened by an animation clip, and relics that
 * must be held under a finger. For the windows, loadRig builds a clip whose events call QteStart
 * and QteEnd on the component under test, and swipe supplies the finger. Waits count real seconds
 * while the clip runs at the current timescale, so an open window lasts far longer than its one
 * second. For relics, beginScan leaves the finger down and the test goes on from there.
 */
#include "support/room.h"

namespace gloam {
namespace {

// A rig whose clip opens the window after half a second, and closes it a second later with failure pose 7.
void loadRig(Stage& stage, std::string_view window, std::string_view buttonCall = "Rig:AudioSource.stop") {
    // Window and button call are passed as arguments, so braces inside them, as in "QTE: {}", are
    // kept as they are; only those in the template are doubled.
    stage.load(fmt::format(R"(
        - name: Rig
          components:
            AudioSource: {{}}
            Animator:
              controller:
                parameters: {{Position: int, Motion: int}}
                states:
                  Act: {{clip: {{events: [{{time: 0.5, call: QteStart}}, {{time: 1.5, call: QteEnd, with: 7}}]}}}}
            {}
        - name: Button
          components: {{QteBtn: {{QteObject: Rig}}, UiButton: {{onClick: [{{call: "{}"}}]}}}})",
                           window, buttonCall));
}

// Gui y grows downwards, so by.y is subtracted and a positive one swipes up. The move and release
// make up the last two frames, so heldFrames must be at least 2: 149 gives 147 frames of waiting.
void swipe(Stage& stage, glm::ivec2 by, int heldFrames = 2) {
    stage.play(fmt::format("press gui 400 240\nframes {}\nmove gui {} {}\nrelease\nframes 1", heldFrames - 2,
                           400 + by.x, 240 - by.y));
}

TEST(QuickTime, TheButtonAnswersInTimeOrBeforehand) {
    // The first round answers inside the window, the second presses at once, half a second before
    // it opens. Both then wait past the clip's QteEnd, which would have set Position to 7 had the
    // answer not counted.
    for (const char* before : {"until timescale == 0.2 within 1\nexpect Rig:Animator.Position == 99", ""}) {
        Stage stage;
        loadRig(stage, "QTE: {}", "Button:QteBtn.PressBtn");
        stage.play(before);
        stage.play(R"(
            tap Button
            wait 2
            expect Rig:QTE.TimeToPushBtn == false
            expect Rig:Animator.Position == 0
            expect Rig:AudioSource.pitch == 1
            expect timescale == 1
        )");
    }
}

TEST(QuickTime, AnUnansweredWindowFails) {
    // The second value is the timescale left behind by failure. Nine seconds are needed because
    // the window runs in slow motion: at 0.15 its one second takes about 6.7 real ones, after the
    // half second before it opens.
    for (const auto& [window, timeScale] :
         {std::pair{"QTE: {}", 0.1}, {"QteDraging: {}", 1}, {"QteDragNew: {}", 1}}) {
        SCOPED_TRACE(window);
        Stage stage;
        loadRig(stage, window);
        swipe(stage, {200, 0});  // too early
        stage.play(fmt::format(R"(
            until Rig:Animator.Position == 7 within 9
            expect Rig:AudioSource.volume == 0
            expect timescale == {})",
                               timeScale));
    }
}

TEST(QuickTime, ASwipeMustBeLongStraightAndQuick) {
    // Each limit is tried on both sides. The length must exceed 160, the sideways drift must stay
    // below 120, and the finger must lift before 150 frames, or 2.5 seconds at sixty a second. The
    // window itself lasts five real seconds at timescale 0.2, so it is still open when the slowest
    // swipe ends.
    const struct {
        glm::ivec2 by;
        int frames;
        bool answers;
    } swipes[] = {{{161, 0}, 2, true},    {{160, 0}, 2, false},  {{200, 119}, 2, true},
                  {{200, 120}, 2, false}, {{200, 0}, 149, true}, {{200, 0}, 150, false}};
    for (const auto& [by, frames, answers] : swipes) {
        SCOPED_TRACE(fmt::format("{}, {} in {} frames", by.x, by.y, frames));
        Stage stage;
        loadRig(stage, "QteDraging: {}");
        stage.play("until timescale == 0.2 within 1");
        swipe(stage, by, frames);
        stage.play(fmt::format("expect Rig:QteDraging.Done == {}", answers));
    }
}

TEST(QuickTime, OnlyTheHintedDirectionAnswers) {
    const struct {
        const char* flags;
        int hint;
        glm::ivec2 by;
    } windows[] = {{"Vertical: true, UpToDown: true", 101, {0, -200}},
                   {"Vertical: true", 102, {0, 200}},
                   {"RightToLeft: true", 103, {-200, 0}},
                   {"", 104, {200, 0}},
                   {"ShowButton: true", 105, {200, 0}}};
    // The opposite swipe and the one with its axes exchanged come first and must leave the hint
    // standing. For {0, -200} those are {0, 200} and {-200, 0}. Only then does the right one clear
    // Motion and restore full speed. The last row shows that a window with a button still takes a
    // swipe.
    for (const auto& [flags, hint, by] : windows) {
        SCOPED_TRACE(flags);
        Stage stage;
        loadRig(stage, fmt::format("QteDragNew: {{{}}}", flags));
        stage.play("until timescale == 0.15 within 1");
        swipe(stage, -by);
        swipe(stage, {by.y, by.x});
        stage.play(fmt::format("expect Rig:Animator.Motion == {}", hint));
        swipe(stage, by);
        stage.play("expect Rig:Animator.Motion == 0\nexpect timescale == 1");
    }
}

TEST(QuickTime, TheHintedWindowGivesAMomentOfGrace) {
    Stage stage;
    loadRig(stage, "QteDragNew: {ShowButton: true}", "Rig:QteDragNew.QteButtonPushed");
    // QteEnd comes one clip second after the opening, so the tap arrives about 0.05 seconds after
    // it and is still accepted: Position ends at 0 and not 7.
    stage.play(R"(
        until timescale == 0.15 within 1
        wait 7                                      # 1.05 s of its own time
        tap Button
        wait 1
        expect Rig:QteDragNew.TimeToPushBtn == false
        expect Rig:Animator.Position == 0
    )");
}

TEST(QuickTime, RetryingFromSlowMotionBeginsAtFullSpeed) {
    Stage stage;
    loadRig(stage, "QteDragNew: {}", "Rig:QteDragNew.Reset");
    // Volume is set to 0 first, so that finding it at 1 proves Reset restored it.
    stage.play(R"(
        until timescale == 0.15 within 1
        set volume 0
        tap Button
        frames 1
        expect Rig:QteDragNew.TimeToPushBtn == false
        expect timescale == 1
        expect volume == 1
    )");
}

// Presses a relic, and holds on until the player has begun to scan it.
void beginScan(Room& room, std::string_view kind) {
    // The kind becomes the component's name, so one scene serves both LongTouch and LongTouchEp4.
    // Glow is active in the scene; finding it inactive shows that the relic has turned it off.
    room.load(fmt::format(R"(
        - {{name: Secret, active: false}}
        - {{name: Glow}}
        - name: Relic
          position: [1, 0]
          components:
            BoxCollider: {{}}
            Objects: {{ObjectPos: Middle}}
            Blur: {{enabled: false}}
            Grain: {{}}
            {}: {{Player: Player, MainCam: Cam, ObjeToActive: Secret, Scanner: Glow,
                 ComponentToActive: [Blur], ComponentToDeactive: [Grain]}})",
                          kind));
    room.play("press Relic\nuntil Player:Animator.Position == 110 within 3\nexpect Glow:active == false");
}

// The relic is at x 1, so 1.38 strays 0.38 and is forgiven while 1.42 is not; LongTouchEp4 allows
// 0.98 but not 1.02. The finger returns at once, so a brief excursion is enough to cancel. Checks
// at 2.9 and 3.1 seconds enclose the moment of the reveal.
TEST(HoldToScan, RevealsTheSecretAfterThreeSecondsUnlessTheFingerStrays) {
    const struct {
        const char* kind;
        float strayTo;
        bool revealed;
    } holds[] = {{"LongTouch", 1.38f, true},
                 {"LongTouch", 1.42f, false},
                 {"LongTouchEp4", 1.98f, true},
                 {"LongTouchEp4", 2.02f, false}};
    for (const auto& [kind, strayTo, revealed] : holds) {
        SCOPED_TRACE(strayTo);
        Room room;
        beginScan(room, kind);
        room.play(fmt::format(R"(
            move world {0} 0
            move Relic
            wait 2.9
            expect Glow:active == {1}
            expect Secret:active == false
            wait 0.2
            release
            expect Secret:active == {1}
            expect Relic:Blur.enabled == {1}
            expect Relic:Grain.enabled != {1}
            expect Glow:active == false
            expect Player:Animator.Position == {2})",
                              strayTo, revealed, revealed ? 108 : 0));
    }
}

// Waiting on after the release carries the time past three seconds, showing that the scan does not
// finish without the finger.
TEST(HoldToScan, ComesToNothingWhenTheFingerIsLiftedEarly) {
    Room room;
    beginScan(room, "LongTouch");
    room.play(
        "wait 2.9\nrelease\nwait 2\nexpect Secret:active == false\nexpect Player:Animator.Position == 0");
}

// The first swipe is horizontal and the second vertical, so the single log line can only come from
// the second.
TEST(Swipes, TheProbeLogsOnlyThoseAlongItsAxis) {
    Room room;
    room.load("- {name: Probe, components: {DragFingerQTE: {IsVertical: true}}}");
    room.play("press gui 100 100\nmove gui 500 100\nrelease\npress gui 100 100\nmove gui 100 300\nrelease");
    EXPECT_THAT(room.infos, testing::ElementsAre("YESSSSS2"));
}

TEST(QuickTime, ASwipeWindowLendsItsClipSlowMotionAndAWayOut) {
    Stage stage;
    // The menu scene is written first so that Exit has something to load.
    stage.writeScene("02.MenuSound");
    loadRig(stage, "QteDragNew: {}");
    stage.play(R"(
        call Rig:QteDragNew.SlowMotionStart 0.3
        expect timescale == 0.3
        call Rig:QteDragNew.SlowMotionEND
        expect Rig:AudioSource.pitch == 1
        call Rig:QteDragNew.Exit
        until scene == "02.MenuSound" within 0.1
    )");
}

}  // namespace
}  // namespace gloam
