/*
 * Checks a shooting scene in which one finger on the Pad makes the rig run while another aims. The
 * enemies and the rock wait inactive in one shared scene, and each test activates what it needs.
 * The flyer and the walker start with their x exactly 8 from the rig's, which does not yet rouse
 * them; a tap on the Pad moves the rig slightly nearer and sets them off. Touchpad on the rig's
 * animator tells the outcome: 98 while it is unharmed, 99 once it is caught.
 */
#include "support/stage.h"

namespace gloam {
namespace {

class GunFight : public testing::Test, public Stage {
protected:
    GunFight() {
        // The two exits load these scenes by name, so they are written before any test runs.
        for (const char* scene : {"02.MenuSound", "Episode04-08"}) writeScene(scene);
        write("templates/zone.yaml", "{name: Zone, components: {BoxCollider: {}, IfTouchBoolean: {}}}");
        // The walker's Waking clip is entered at Position 999 and drives that same parameter from
        // 999 to 1 in one second, which returns it to Asleep and lets it walk. The rock's clip
        // sets z to 1, which gives the test something to see when it is hit.
        load(R"(
            - {name: Cam, components: {Camera: {main: true}}}
            - {use: templates/zone.yaml, name: Pad, position: [-6, -4]}
            - {name: Mark, active: false}
            - name: Rig
              position: [-4, 0]
              components:
                Animator: {controller: {parameters: {Position: int, Movement: int, Touchpad: int}}}
                PointGun: {Arm: Arm, Head: Face, Target: Mark, MoverObj: Pad, RunSpeed: 2, TutorialDisable: true}
              children: [{name: Arm}, {name: Face}]
            - name: Bird
              active: false
              position: [4, 3]
              components:
                BoxCollider: {}
                Animator: {controller: {parameters: {Position: int}}}
                KhEnemy: {Player: Rig, MinSpeed: 3, MaxSpeed: 3, DistncToActiv: 8, DistncToAtack: 1.5}
            - name: Jinn
              active: false
              position: [4, 0]
              components:
                Animator:
                  controller:
                    parameters: {Position: int}
                    states: {Asleep: {}, Waking: {clip: {curves: {Animator.Position: {0: 999, 1: 1}}}}}
                    any: [{to: Waking, when: Position == 999}, {to: Asleep, when: Position == 1}]
                JinEnemy: {Player: Rig, WalkSpeed: 4, StopX: 1, DistanceToStart: 8, Head: Skull, Body: Trunk,
                           FootR: Feet, FootL: Feet}
              children:
                - {use: templates/zone.yaml, name: Skull, position: [0, 2]}
                - {use: templates/zone.yaml, name: Trunk}
                - {use: templates/zone.yaml, name: Feet, position: [0, -2]}
            - name: Rock
              active: false
              components:
                BoxCollider: {size: [2, 2]}
                ClipPlayer: {clips: {Burst: {length: 1, curves: {z: 1}}}}
                DestroyWithBullet: {AnimName: Burst})");
    }
};

// The aim is fixed by the press: from the rig at (-4, 0) to (-1, 3) is 45 degrees, and moving the
// finger changes nothing. Running for 59 frames and the one of the second press makes a second, so
// at speed 2 the rig gets to -2, and a press straight above it gives 90 degrees. With the Pad's
// collider disabled, a press no longer aims.
TEST_F(GunFight, OneFingerRunsWhileASecondAimsAtItsPress) {
    play(R"(
        expect Rig:Animator.Touchpad == 98
        tap world -6.1 2
        expect Arm:angle == 0
        press world -1 3
        move world 2 -3
        expect Arm:angle == 45 +- 0.5
        expect Mark:x == -1 +- 0.02
        expect Rig:Animator.Position == 100
        release
        expect Mark:active == false
        expect Rig:Animator.Position == 0
        press world -6.2 -4
        frames 59
        press world -2 4 finger 1
        expect Rig:x == -2 +- 0.05
        expect Rig:Animator.Movement == 1
        expect Face:angle == 90 +- 1
        release finger 1
        release
        expect Rig:Animator.Movement == 0
        set Pad:BoxCollider.enabled false
        press world 3 0
        expect Mark:active == false
        call Rig:PointGun.Church
        until scene == "Episode04-08" within 1.1)");
}

// The first second shows that the flyer stays put at a distance of 8. Once the rig is caught, the
// Pad no longer moves it, yet a second finger still brings up the mark.
TEST_F(GunFight, AFlyerLeftAloneCatchesTheRigWhichCanStillAimButNotRun) {
    play(R"(
        set Bird:active true
        wait 1
        expect Bird:x == 4
        tap Pad
        until Rig:Animator.Touchpad == 99 within 2
        expect Bird:Animator.Position == 1
        press world -6.2 -4
        wait 1
        expect Rig:x == -4 +- 0.1
        expect Rig:Animator.Movement == 99
        press world 3 3 finger 1
        expect Mark:active == true)");
}

// The attack distance is 1.5, so the flyer would strike at about -2.5. Getting past -2.6 with
// Touchpad still at 98 shows that the shot one went by without attacking.
TEST_F(GunFight, AShotFlyerFliesOnButNeverAttacks) {
    play(R"(
        set Bird:active true
        tap Pad
        tap Bird
        expect Bird:Animator.Position == 999
        until Bird:x < -2.6 within 0.9
        until Bird:exists == false within 0.5
        expect Rig:Animator.Touchpad == 98)");
}

// Both zones are pressed before the walker wakes and are held. Nothing happens while the clip
// runs, and x is still 4 after 0.9 of its one second. The held fingers count as soon as it walks,
// and pose 103 shows that the feet win over the skull.
TEST_F(GunFight, AWalkerCanBeShotOnlyOnceItWalksAndTheFeetCountLast) {
    play(R"(
        set Jinn:active true
        tap Pad
        press Skull
        press Feet finger 1
        until Jinn:Animator.Position == 999 within 0.6
        wait 0.9
        expect Jinn:x == 4
        until Jinn:Animator.Position == 103 within 0.5
        until Jinn:exists == false within 2.1
        expect Rig:Animator.Touchpad == 98)");
}

// Each zone has its own death, and one held just short of the rig still comes in time.
TEST_F(GunFight, AWalkingWalkerDiesOfAFingerOnAnyZoneUpToItsStop) {
    // Every row gives the zone, its death pose and the x to wait for before pressing. The walker
    // stops at -3, one unit from the rig, so -2.7 is almost the last moment at which a shot can
    // help.
    const std::tuple<const char*, int, float> hits[] = {
        {"Trunk", 101, -2.7f}, {"Skull", 102, 3}, {"Feet", 103, 0}};
    for (const auto& [zone, pose, where] : hits) {
        SCOPED_TRACE(zone);
        play(fmt::format(R"(
            scene Test
            set Jinn:active true
            tap Pad
            until Jinn:x < {2} within 4
            press {0}
            until Jinn:Animator.Position == {1} within 0.1
            release
            until Jinn:exists == false within 2.1
            expect Rig:Animator.Touchpad == 98)",
                         zone, pose, where));
    }
}

// The first finger is on the Pad and the third would aim by itself at (2, 2), but neither that
// press nor the later one at (3, 2) brings up the mark.
TEST_F(GunFight, ThreeFingersAimNothing) {
    play(R"(
        press world -6.2 -4
        press world -6.1 2 finger 1
        press world 2 2 finger 2
        release finger 1
        press world 3 2 finger 1                # a second button's press, with three fingers down
        expect Mark:active == false
        expect Rig:Animator.Position == 0)");
}

// It halts at -3, which is the rig's -4 plus StopX of 1. One second of waking and seven units at
// speed 4 take about 2.75 seconds, within the four allowed.
TEST_F(GunFight, AWalkerLeftAloneCatchesTheRig) {
    play(R"(
        set Jinn:active true
        wait 1
        expect Jinn:Animator.Position == 0
        tap Pad
        until Rig:Animator.Touchpad == 99 within 4
        expect Jinn:Animator.Position == 2
        expect Jinn:x == -3 +- 0.1)");
}

// The rock's box reaches from -1 to 1, so both taps land on it and only the side of x 0 differs.
// It is gone once its one-second clip has had time to end.
TEST_F(GunFight, AThingIsShotOnlyRightOfItsLine) {
    play(R"(
        set Rock:active true
        tap world -0.1 0
        expect Rock:z == 0
        tap world 0.1 0
        expect Rock:z == 1
        until Rock:exists == false within 1.1)");
}

TEST(PointGunT, TurnsOnlyWhenAFingerIsLiftedFromACollider) {
    Stage stage;
    // This scene has a perspective camera and a 3D collider, so it stands apart from the fixture.
    // The crate lies level with the rig along x, so the rig turns to face x and the arm's angle is
    // just ArmFixDegree, 20. The first tap hits no collider and must leave the mark inactive.
    stage.load(R"(
        - {name: Cam, position: [0, 3, -10], components: {Camera: {main: true, perspective: true}}}
        - {name: Crate, position: [3, 0, 0], components: {BoxCollider3D: {}}}
        - {name: Mark, active: false}
        - name: Rig
          components: {PointGunT: {Arm: Arm, Head: Face, Target: Mark, ArmFixDegree: 20, rotateSpeed: 100}}
          children: [{name: Arm}, {name: Face}])");
    stage.play(
        "tap gui 100 100\npress Crate\nexpect Mark:active == false\nrelease\nexpect Mark:active == true");
    EXPECT_NEAR(stage.object("Rig").forward().x, 1, 0.01);
    EXPECT_NEAR(toEuler(stage.object("Arm").localRotation()).z, 20, 0.5);
}

// The exit is delayed: the scene is unchanged after 0.9 seconds and must have changed by 1.1.
TEST_F(GunFight, CanBeLeftForTheMenu) {
    play(
        "call Rig:PointGun.Exit\nwait 0.9\nexpect scene == \"Test\"\nuntil scene == \"02.MenuSound\" within "
        "0.2");
}

}  // namespace
}  // namespace gloam
