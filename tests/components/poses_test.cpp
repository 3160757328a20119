/*
 * Checks components that set an object's pose, place it, or steer its animation clips and animator
 * states. Most of them act on being enabled or on a call by name, which a script or a clip event
 * makes. The tests then read the animator's parameters, the object's transform or the clip that is
 * playing. Clip lengths and event times are chosen so that each check falls between two events.
 */
#include "support/room.h"

namespace gloam {
namespace {

TEST(Poses, SomeSettersActOnceAndOthersAtEveryEnable) {
    const struct {
        const char* setter;
        // The value of Position after the second activation: 7 if the setter acts again, 0 if it
        // leaves the script's value alone.
        int afterSecondEnable;
    } cases[] = {
        {"AnimPositionSetter: {TargetObject: Player, AnimPosNumber: 7}", 0},
        {"AnimatorIntSetter: {TargetObject: Player, IntName: Position, IntNumber: 7}", 7},
        {"PositionAnimChanger: {Player: Player, IfOnEnable: true, PosOnEnable: 7}", 7},
        {"ObjectAnimatorPositionSetter: {Objectt: Player, IfOnEnable: true, PosOnEnable: 7}", 7},
        {"ObjectPositionSetter: {Obj: Player, ChangeAnimPos: true, PositionNumber: 7}", 7},
    };
    for (const auto& [setter, afterSecondEnable] : cases) {
        SCOPED_TRACE(setter);
        Room room;
        room.load(fmt::format("- {{name: Cue, components: {{{}}}}}", setter));
        // Position is put back to 0 between the two activations, since otherwise a second write of
        // 7 could not be told from the first.
        room.play(fmt::format(R"(
            expect Player:Animator.Position == 7
            set Player:Animator.Position 0
            set Cue:active false
            set Cue:active true
            frames 1
            expect Player:Animator.Position == {})",
                              afterSecondEnable));
    }
}

TEST(Poses, PlacersDifferInWhatTheyDoToDepthAndScale) {
    Stage stage;
    stage.load(R"(
        - {name: Box, position: [1, 1, 5]}
        - name: Cue
          components:
            PosChangerByAnim: {Objectt: Box, xx: 2, yy: 3, xScale: -1}
            ObjectPositionOnEvent: {Obj: Box, xx: 8, yy: 9})");
    const Object& box = stage.object("Box");
    // Loading alone applies the xScale of -1 but leaves the position as it was.
    EXPECT_EQ(box.scale(), Vec3(-1, 1, 1));
    EXPECT_EQ(box.position(), Vec3(1, 1, 5));
    // This placer keeps the depth of 5 and the next one sets it to 0, so it has to be called first
    // for the difference to show.
    stage.play("call Cue:ObjectPositionOnEvent.SetPosOnEvent");
    EXPECT_EQ(box.position(), Vec3(8, 9, 5));
    stage.play("call Cue:PosChangerByAnim.PosChenger");
    EXPECT_EQ(box.position(), Vec3(2, 3, 0));
}

TEST(Poses, AnIdleLoopIsBrokenAfterItsRoundsAndComesBack) {
    Stage stage;
    stage.load(R"(
        - name: Cat
          components:
            ChangeAnimByAnim: {MinTimes: 3, MaxTimes: 4}
            ClipPlayer:
              clip: Idle
              autoplay: true
              clips:
                Idle: {length: 1, loop: true, events: [{time: 0.9, call: ChangeAnimaToOnce, with: Yawn}]}
                Yawn: {length: 2, events: [{time: 1, call: ChangeAnimToLoop, with: Idle}]})");
    const ClipPlayer& player = stage.get<ClipPlayer>("Cat");
    // The event at 0.9 of each round has fired three times by 3.5 s, and Idle goes on. The fourth,
    // at 3.9 s, switches to Yawn, whose own event 1 s later, at 4.9 s, brings Idle back. The
    // checks at 4.5 s and 5.5 s fall on either side of that.
    stage.wait(3.5f);
    EXPECT_TRUE(player.playing("Idle"));
    stage.wait(1);
    EXPECT_TRUE(player.playing("Yawn"));
    stage.play("expect Cat:ChangeAnimByAnim.Times == 0\nwait 1");
    EXPECT_TRUE(player.playing("Idle"));
}

TEST(Poses, EventsSetAClipsFrameAndSpeedAndDragThePitchAlong) {
    Stage stage;
    stage.load(R"(
        - name: Sina
          components:
            KeepLoop: {}
            ChangeAnimationSpeedByEvent: {}
            ClipPlayer: {clip: SinaDlook, autoplay: true, clips: {SinaDlook: {ease: linear, curves: {x: {0: 0, 2: 2}}}}}
        - name: Fan
          components: {Animator: {controller: {}}, AudioSource: {}, changeAnimatorSpeed: {MinSpeed: 2, MaxSpeed: 3}})");
    // The curve makes x equal to the clip's time, so 0.5 means that Loop 8 put the clip at 0.5 s.
    // The speed of 0 keeps it there for the 5 frames.
    stage.play(R"(
        call Sina:ChangeAnimationSpeedByEvent.AnimationSpeed 0
        call Sina:KeepLoop.Loop 8
        frames 5
        expect Sina:x == 0.5 +- 0.001
        call Fan:changeAnimatorSpeed.RandomSpeed 0
        expect Fan:Animator.speed == 2.5 +- 0.5
    )");
    // The speed is random, so the pitch is compared with the speed itself and not with a fixed
    // number.
    EXPECT_EQ(stage.get<AudioSource>("Fan").pitch, stage.get<Animator>("Fan").speed);
}

TEST(Poses, AnAnimatorsLoopIsBrokenHalfwayIntoTheOtherState) {
    Stage stage;
    stage.load(R"(
        - name: Cat
          components:
            ChangeAnimByAnimator: {MinTimes: 1, MaxTimes: 2}
            Animator:
              controller:
                states: {Idle: {tag: idle, clip: {length: 1, loop: true}}, Yawn: {tag: yawn, clip: {length: 10}}})");
    const Animator& animator = stage.get<Animator>("Cat");
    // One round is a call and a second of waiting. The first round leaves the animator in Idle,
    // and the second breaks the loop.
    const char* round = "call Cat:ChangeAnimByAnimator.ChangeAnimaToOnce \"Yawn\"\nwait 1";
    stage.play(round);
    EXPECT_TRUE(animator.stateHasTag("idle"));
    stage.play(round);
    EXPECT_TRUE(animator.stateHasTag("yawn"));
    // Yawn is entered at half its length, and 1 s of a clip of 10 s adds 0.1, which gives 0.6.
    EXPECT_NEAR(animator.normalisedTime(), 0.6f, 0.01f);
    stage.play("call Cat:ChangeAnimByAnimator.ChangeAnimToLoop \"Idle\"\nwait 10");
    EXPECT_TRUE(animator.stateHasTag("idle"));
}

TEST(Poses, AnEventSetsAPoseOrReportsOne) {
    Room room;
    room.load("", "components: {PositionSetOnEvent: {}, AnimPos: {}}");
    // PositionSet writes to the animator, while myyy only stores its number in Positionn: the
    // animator still reads 3 after both calls.
    room.play(R"(
        call Player:PositionSetOnEvent.PositionSet 3
        call Player:AnimPos.myyy 5
        expect Player:Animator.Position == 3
        expect Player:AnimPos.Positionn == 5
    )");
}

}  // namespace
}  // namespace gloam
