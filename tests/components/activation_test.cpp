/*
 * Tests small components that switch objects, components or settings when something happens: a
 * tap, a pass, a set time or the loss of another object. A test loads a few objects from YAML,
 * plays a script and reads the result back. Where the moment matters, an expect shows that nothing
 * has changed yet, and an until with a short limit then catches the change.
 */
#include "support/room.h"

namespace gloam {
namespace {

TEST(SwitchStep, SwitchesObjectsOrNamedComponentsOnce) {
    Room room;
    room.load(R"(
        - {name: Lamp, active: false}
        - {name: Dark, components: {Vinteg: {}, CamFade: {enabled: false}}}
        - {name: Auto, components: {ActivComOnEnable: {ObjectToActive: Lamp}}}
        - name: Button
          position: [3, 2]
          components:
            BoxCollider: {}
            ActiveIfTouch: {IsItAComponent: true, ObjectToActive: Dark, ComponentToActive: [LabDoor, CamFade],
                            ObjectToDeactive: Dark, ComponentToDeactive: [Vinteg]})");
    // Both steps are spent after one use: enabling Auto again leaves Lamp off, and a second tap
    // leaves Vinteg on. Dark has no LabDoor, so a name that is not found must not keep CamFade,
    // the next in the list, from being switched. Dark itself stays active because only its
    // components are meant.
    room.play(R"(
        expect Lamp:active == true
        set Lamp:active false
        set Auto:active false
        set Auto:active true
        expect Lamp:active == false

        tap Button
        expect Dark:active == true
        expect Dark:CamFade.enabled == true
        expect Dark:Vinteg.enabled == false
        set Dark:Vinteg.enabled true
        tap Button
        expect Dark:Vinteg.enabled == true
    )");
}

TEST(Timetable, CountsThirdsOfASecondAndKeepsItsClockWhileDisabled) {
    Stage stage;
    stage.load(R"(
        - {name: Ghost, active: false}
        - name: Plan
          components:
            AnimActiveDeactive:
              ObjectsToActivate: [{TimeToActive: 3, ObjToActive: Ghost}]
              ObjectsToDeactivate: [{TimeToDeactive: 9, ObjToDeactive: Ghost}])");
    // Times are in thirds of a second: 3 means 1 s, caught between 0.95 and 1.05 s, and 9 means 3
    // s. The second time passes while Plan is disabled, so Ghost stays on, but one frame after
    // enabling it goes off. The clock therefore kept running and only the action was held back.
    stage.play(R"(
        wait 0.95
        expect Ghost:active == false
        until Ghost:active == true within 0.1
        set Plan:AnimActiveDeactive.enabled false
        wait 3
        expect Ghost:active == true
        set Plan:AnimActiveDeactive.enabled true
        frames 1
        expect Ghost:active == false
    )");
}

TEST(PassTriggers, OnlyTheLockingOneMindsTheFloor) {
    Room room;
    room.load(R"(
        - {name: Scare, active: false, components: {Vinteg: {enabled: false}}}
        - {name: Rat, active: false}
        - name: Upstairs
          position: [2, 1]
          components: {ActiveIfPAss: {ComeFromLeft: true, Player: Player, ObjToActive: Scare, ComponentToActive: Vinteg}}
        - {name: Any, position: [2, 1], components: {ActiveObjIfPass: {ComeFromLeft: true, Player: Player, ObjToActive: Rat}}})");
    // Both triggers stand at (2, 1), and the player passes them at height 0. Rat shows that the
    // pass itself counts, while Scare waits until the player is above the trigger at y = 2. That
    // one also locks walking.
    room.play(R"(
        wait 1.5
        expect Rat:active == false
        set Player:x 3
        until Rat:active == true within 1
        until Any:active == false within 1.1
        expect Scare:active == false
        set Player:y 2
        until Scare:active == true within 0.15
        expect Scare:Vinteg.enabled == true
        expect Player:PointGo2.DisableWalking == true
    )");
}

TEST(Watchers, ActWhenTheirObjectIsGone) {
    Stage stage;
    stage.load(R"(
        - {name: Key, components: {EnableOnDestroy: {ObjectToActive: Dust}}}
        - {name: Dust, active: false}
        - {name: Hook, active: false}
        - {name: Spare, active: false}
        - {name: Loop, components: {ObjectLoop: {FirstObject: Key, SecondObject: Spare}}}
        - {name: After, components: {AfterObjectPickup: {ObjWillRemove: Key, ObjToActive: [Hook], DestroyAtEnd: true}}})");
    // Two seconds with Key still present show that the watchers leave their objects alone. After
    // that the limits are short but not zero, which leaves room for watchers that look only now
    // and then.
    stage.play("wait 2\nexpect Hook:active == false\nexpect Spare:active == false");
    stage.object("Key").destroy();
    stage.play(R"(
        until Hook:active == true within 0.3
        expect Dust:active == true
        until After:active == false within 0.55
        expect After:AfterObjectPickup.once == true
        until Spare:active == true within 1
    )");
}

TEST(Watchers, ANewCameraComesOnAtFullBlack) {
    Room room;
    room.load(R"(
        - {name: Cellar, active: false}
        - name: Door
          position: [3, 2]
          components: {BoxCollider: {}, ActiveCameraNewPlace: {CamToActive: Cellar, MainCam: Cam}})");
    // The tap alone does not bring the camera on; the fade does. If Cellar came on too early, the
    // until would end at once and alpha would still be below 1, so the last line guards the moment
    // of the change.
    room.play(R"(
        tap Door
        wait 1
        call Cam:FadeControl.fadeOut
        until Cellar:active == true within 0.6
        expect Cam:FadeControl.alpha == 1
    )");
}

TEST(Watchers, TheLabDoorOpensAndClosesWithThePlayer) {
    Room room;
    room.load(R"(
        - name: Door
          position: [3, 0]
          components:
            LabDoor: {Player: Player}
            ClipPlayer: {clips: {LabDoorOpen: {length: 0.1, curves: {y: 2}}, LabDoorClose: {length: 0.1, curves: {y: 0}}}})");
    // The door stands at x = 3, so it opens for a player 1 unit away and closes at 1.1. The clips
    // move it to different heights, and y tells which one has played.
    room.play(R"(
        set Player:x 2
        until Door:y == 2 within 0.2
        set Player:x 4.1
        until Door:y == 0 within 0.2
    )");
}

TEST(Watchers, StayIdleWithNothingToWatch) {
    Room room;
    room.load(R"(
        - name: Idle
          position: [3, 2]
          components: {BoxCollider: {}, ActiveIfPAss: {}, ActiveObjIfPass: {}, ActiveCameraNewPlace: {}, LabDoor: {}})");
    // None of these components has its fields set. The tap and the 2 s give them a chance to act,
    // and once must stay false, so the trigger has not used itself up.
    room.play(R"(
        tap Idle
        wait 2
        expect Idle:active == true
        expect Idle:ActiveIfPAss.once == false
    )");
}

TEST(Lifetime, AnObjectTravelsOnlyToTheScenesItNames) {
    Stage stage;
    for (const char* scene : {"A", "B", "C"}) stage.writeScene(scene);
    stage.load(R"(
        - {name: List, components: {DontDestroy: {DontDestroyOn: [A, B]}}}
        - {name: Pair, components: {DontDestroyOn2Levels: {DontDestroy2: A}}})");
    // The order counts: List has to survive A to be seen in B, and is dropped in C, which it does
    // not name. Pair names only A and is already gone in B.
    stage.play(R"(
        scene A
        expect Pair:exists == true
        scene B
        expect Pair:exists == false
        expect List:exists == true
        scene C
        expect List:exists == false
    )");
}

TEST(Lifetime, AClipEventDestroysItsObjectOnlyWithAOne) {
    Stage stage;
    stage.load("[{name: Smoke, components: {DestroyByAnimation: {}}}]");
    // Values other than 1 are ignored, not just 0. The frame after a call gives the removal time
    // to take effect.
    stage.play(R"(
        call Smoke:DestroyByAnimation.Dest 0
        call Smoke:DestroyByAnimation.Dest 2
        frames 1
        expect Smoke:exists == true
        call Smoke:DestroyByAnimation.Dest 1
        frames 1
        expect Smoke:exists == false
    )");
}

TEST(ControlLocks, OnlyTheWalkLockAndTheVibrationEndWithTheirComponent) {
    Room room;
    room.load(R"(
        - {name: Locks, components: {DisablePauseMenu: {}, TypeDisable: {}, DisableWalk: {Player: Player}, VibrateOnEnable: {}}})");
    // After Locks is switched off, walking is free again, but the inventory, the pause menu and
    // the remarks stay off until something else turns them on.
    room.play(R"(
        expect Player:PointGo2.DisableWalking == true
        set Locks:active false
        expect Player:PointGo2.DisableWalking == false
        expect Cam:Inventory.Showing == false
        expect Cam:TouchPauseMenu.enabled == false
        expect Cam:Type.ShowText == false
    )");
    EXPECT_THAT(room.machine.requests, testing::IsSupersetOf({"vibrate 99999", "cancelVibration"}));
}

TEST(HoldState, LastsFromThePressToTheRelease) {
    Room room;
    room.load("- {name: Pad, position: [3, 2], components: {BoxCollider: {}, IfTouchBoolean: {}}}");
    // The pointer leaves the pad while still pressed, and the state holds. The release then counts
    // although it happens at (-3, 2), away from the pad.
    room.play(R"(
        press Pad
        move world -3 2
        expect Pad:IfTouchBoolean.bool == true
        release
        expect Pad:IfTouchBoolean.bool == false
    )");
}

TEST(SelfSwitches, SetUpTheirOwnObjectAndTheDisplay) {
    Stage stage;
    stage.load(R"(
        - {name: Marker, components: {Sprite: {}, EditorOnly: {}, KeepScreenLight: {}}}
        - {name: Veil, components: {Sprite: {enabled: false}, InGameOnly: {}}}
        - name: Crate
          components:
            Sprite: {enabled: false}
            BoxCollider: {}
            ActiveDeactiveComponents: {ComponentToActive: [Sprite, BoxCollider], ComponentToDeactive: [BoxCollider]})");
    // BoxCollider is in both lists of Crate and ends up disabled, so switching off has the last
    // word.
    stage.play(R"(
        expect Marker:Sprite.enabled == false
        expect Veil:Sprite.enabled == true
        expect Crate:Sprite.enabled == true
        expect Crate:BoxCollider.enabled == false
    )");
    EXPECT_THAT(stage.machine.requests, testing::Contains("keepAwake"));
}

TEST(Watchers, ALightIsOnOnlyWhileItsLampIsInView) {
    Room room;
    room.load(R"(
        - {name: Lamp, components: {Sprite: {}, LightActive: {ToActive: Light}}}
        - {name: Light, active: false})");
    // Lamp starts in view, and moving it to x = 50 takes it out. Light must follow within 0.1 s.
    room.play("expect Light:active == true\nset Lamp:x 50\nuntil Light:active == false within 0.1");
}

}  // namespace
}  // namespace gloam
