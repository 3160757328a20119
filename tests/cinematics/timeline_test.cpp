/*
 * Runs the cutscene timelines for objects, sounds, characters and cameras against a scripted
 * clock. StartTime and EndTime count ticks of half a second, so the waits in the scripts are
 * chosen to fall just before or after a tick.
 */
#include "support/stage.h"

namespace gloam {
namespace {

TEST(Timeline, TicksStretchInSlowMotionHoldInAPauseAndRunOnWhileDisabled) {
    Stage stage;
    stage.load(R"(
        - name: Prop
          components:
            CutSceneObject: {Cinematic: [{StartTime: 1, EndTime: 9, XPosition: 9, XScale: 1, YScale: 1, MoveSpeed: 2}]})");
    // Thirty frames make a tick, 0.5 s at 60 frames a second. At timescale 0.2 it takes 0.5 / 0.2
    // = 2.5 s, between the checks at 2.4 and 2.6 s. By then Prop has moved for one frame and 2.6 *
    // 0.2 = 0.52 s at speed 2, which gives about 1.07. The second spent disabled still adds two
    // ticks.
    stage.play(R"(
        frames 29
        expect Prop:CutSceneObject.Timer == 0
        expect Prop:x == 0
        frames 1
        expect Prop:CutSceneObject.Timer == 1
        set timescale 0.2
        wait 2.4
        expect Prop:CutSceneObject.Timer == 1
        wait 0.2
        expect Prop:CutSceneObject.Timer == 2
        set timescale 0.00001
        wait 10
        expect Prop:CutSceneObject.Timer == 2
        expect Prop:x == 1.07 +- 0.02
        set timescale 1
        set Prop:CutSceneObject.enabled false
        wait 1
        set Prop:CutSceneObject.enabled true
        frames 1
        expect Prop:CutSceneObject.Timer == 4
    )");
}

TEST(Timeline, SoundsPlayOnceAndSwallowWhatFollowsWithinASecond) {
    Stage stage;
    stage.writeSound("tone.wav", 9);
    stage.write("sounds.yaml", "{a: tone.wav, b: tone.wav, c: tone.wav}");
    stage.load(R"(
        - name: Sound
          components:
            CutSceneAudio:
              Cinematic:
                - {StartTime: 1, EndTime: 4, SoundName: a}
                - {StartTime: 1, EndTime: 4, SoundName: b}
                - {StartTime: 4, EndTime: 4, SoundName: c, Stop: true})");
    // Sound b is due on the same tick as a and is dropped. Sound c is due three ticks, or 1.5 s,
    // later and is heard.
    stage.play("wait 4\nexpect played:a == 1\nexpect played:b == 0\nexpect played:c == 1");
}

TEST(Timeline, ACharacterStopsAtItsTargetAndACameraFollowsOnlyWhenTold) {
    Stage stage;
    stage.load(R"(
        - name: Ghost
          components:
            Sprite: {}
            Animator: {controller: {parameters: {Stop: bool}, states: {drift: ~}}}
            CutSceneAnim:
              Move: true
              Colors: true
              Cinematic: [{EndTime: 4, AnimName: drift, SpeedAnim: 3, XPosition: 1, MoveSpeed: 1, AlphaSpeed: 1}]
        - name: Cam
          components:
            Camera: {size: 2}
            CameraFollow: {}
            CutSceneCamera:
              Cinematic:
                - {EndTime: 2, XPosition: 1, MoveSpeed: 4, targetZoom: 1, ZoomSpeed: 1}
                - {StartTime: 3, EndTime: 5, follow: true, YPosition: 0.5})");
    // At 0.5 s, speeds of 1 have taken half a unit off alpha and zoom. The check at 1.6 s comes
    // just after tick 3, where the second camera entry turns the follow on.
    stage.play(R"(
        wait 0.5
        expect Ghost:Animator.Stop == false
        expect Ghost:Animator.speed == 3
        expect Ghost:Sprite.color.a == 0.5 +- 0.03
        expect Cam:CameraFollow.enabled == false
        expect Cam:Camera.size == 1.5 +- 0.03
        wait 1.1
        expect Ghost:Animator.Stop == true
        expect Ghost:x == 1
        expect Ghost:scale.x == 1
        expect Cam:x == 1
        expect Cam:CameraFollow.enabled == true
        expect Cam:CameraFollow.Height == 0.5
    )");
}

}  // namespace
}  // namespace gloam
