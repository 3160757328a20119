/*
 * Checks the puzzles of the house and of Lili's card, where an action works only after some other
 * object has reached the right state. Each scene is loaded into a fresh Room, and a script tries
 * the action too early, supplies what is missing and tries again. A destroyed object stands for
 * one the player has taken. Where two conditions may be met in either order, the test plays both
 * orders or shows that neither is enough alone. Several tests also check that camera and pause
 * menu are given back once a cutscene is over.
 */
#include "support/room.h"

namespace gloam {
namespace {

TEST(House, TheCouchNeedsTheJuiceAndTheDarkAndItsCutsceneUnlocksTheFrame) {
    Room room;
    room.load(R"(
        - {name: Switch, components: {LampKey: {}}}
        - name: Couch
          position: [-2, 0]
          components:
            BoxCollider: {trigger: true}
            ObjectSimple: {}
            IfTouchCouch: {Player: Player, MainCamera: Cam, LCD: Switch, Cam2: Shot}
        - {name: Frame, components: {ObjectSimple: {ObjectDistance: Far}, ifTouchFrameUp: {}}}
        - name: Shot
          active: false
          components:
            CameraCouchEnd: {Player: Player, CameraToActive: Cam, Frame: Frame, ObjToDeActive: Couch, WaitTime: 1})",
              "", "components: {Inventory: {item: [{itemName: GlassJuice, itemDesc: Juice}]}}");
    room.play(R"(
        set Switch:LampKey.wait true
        tap Couch
        wait 3
        expect Shot:active == false
        set Switch:LampKey.wait false
        tap gui 676 440                             # the juice
        wait 0.3
        expect Cam:Inventory.selected == true
        expect Shot:active == false
        set Switch:LampKey.wait true
        until Shot:active == true within 0.2
        expect Frame:ifTouchFrameUp.ok == false
        until Frame:ifTouchFrameUp.ok == true within 3.1
        expect Cam:Camera.enabled == true
        expect Cam:TouchPauseMenu.enabled == true
    )");
}

// Two kinds of frame follow the same rule with different unlocking conditions. The first tap comes
// too early and must do nothing for 4 seconds, the second turns the frame, and the third must be
// ignored.
TEST(House, AFrameTurnsOnlyWhenItsTimeHasComeAndIgnoresTapsAfterwards) {
    // Both fields are std::string because they are joined to literals with + below. Each script
    // leaves its brace open on purpose: load adds the shared fields and then three closing braces,
    // for the component, the component list and the object.
    const struct {
        std::string script, unlock;
    } frames[] = {
        {"ifTouchFrameUp: {RevFrame: Back", "set Frame:ifTouchFrameUp.ok true"},
        {"ifTouchFrameAllah: {FrameRevActive: Back, ManFrame: Man", "set Man:active true"},
    };
    for (const auto& [script, unlock] : frames) {
        SCOPED_TRACE(script);
        Room room;
        room.load(R"(
            - {name: Man, active: false}
            - {name: Turning, active: false}
            - {name: Back, active: false}
            - {name: Shot, active: false, components: {OldCameraEndScene: {Player: Player, MainCamera: Cam}}}
            - {name: Frame, position: [1, 0], components: {BoxCollider: {trigger: true}, ObjectSimple: {}, )" +
                  script + ", Player: Player, Cam: Shot, FrameRotActive: Turning}}}");
        // ShowText is set by hand as a mark before the last tap. If it is still true 3 seconds
        // later, and the shot is still off, the tap has not started the scene again.
        room.play("tap Frame\nwait 4\nexpect Turning:active == false\n" + unlock + R"(
            tap Frame
            until Back:active == true within 4
            until Shot:active == false within 2
            set Cam:Type.ShowText true
            tap Frame
            wait 3
            expect Shot:active == false
            expect Cam:Type.ShowText == true
            expect Cam:TouchPauseMenu.enabled == true
        )");
    }
}

// Jin appears only when the dresser has been left with its key and the cup has become active. Both
// orders are played. With the cup first, the check after the failed attempts shows that the cup
// alone is not enough; with the cup last, the check before it shows the same for the key.
TEST(House, TheJinWaitsForTheDressersKeyAndTheCup) {
    // Tries both ways of going back, the Escape key and the tap on the screen, while the key is
    // still there. The shot must stay open for 4 seconds, and it remains open for the steps that
    // follow.
    const std::string leaveDresser = R"(
        set Shot:active true
        key Escape
        tap gui 40 440
        wait 4
        expect Shot:active == true                  # not without the key
    )";
    for (const bool cupFirst : {true, false}) {
        SCOPED_TRACE(cupFirst);
        Room room;
        room.load(R"(
            - {name: Music, components: {MusicRandom: {enabled: false}}}
            - {name: Jin, active: false}
            - {name: Key}
            - {name: Dresser}
            - name: Gate
              position: [1, 0]
              components: {JinController: {Player: Player, MainCamera: Cam, Cam2: Jin, MusicLevel: Music}}
            - {name: Cup, active: false, components: {CupGlassBreake: {JinCtrl: Gate}}}
            - name: Shot
              active: false
              components:
                BackBtn: {}
                CameraDresserEnd:
                  {Player: Player, CameraToActive: Cam, Key: Key, JinCtrl: Gate, Dresser: Dresser, CanPassScene: true})",
                  "components: {PointGo2: {DisableWalking: true}}",
                  "components: {TouchPauseMenu: {enabled: false}}");
        if (cupFirst) room.play("set Cup:active true");
        room.play(leaveDresser + "expect Jin:active == false");
        // With the key gone, the same tap that failed before now closes the shot.
        room.object("Key").destroy();
        room.play("tap gui 40 440\nuntil Shot:active == false within 3\nwait 0.1");
        // The dresser is finished at this point, so Jin's absence can only be due to the cup,
        // which is activated right after the check.
        if (!cupFirst) room.play("expect Jin:active == false\nset Cup:active true");
        room.play(R"(
            until Jin:active == true within 0.1
            expect Music:MusicRandom.AudioName == "suslast"
        )");
    }
}

// Both knives report to the same Body. Two taps on the left one must count once, otherwise the
// door would open within the 3 seconds of waiting. The tap on the right one completes the pair and
// swaps the shut door for the open one.
TEST(House, TheDoorOpensForBothKnivesAndNotForOneTwice) {
    Room room;
    room.load(R"(
        - {name: Shut}
        - {name: Open, active: false}
        - {name: Spark, active: false}
        - {name: Body, components: {ifTouchJinDead: {HomeDoor: Shut, HomeDoorOpen: Open, Spark133: Spark}}}
        - {name: Left, position: [-5, 3], components: {BoxCollider: {}, ifTouchKnife: {Checker: Body}}}
        - {name: Right, position: [5, 3], components: {BoxCollider: {}, ifTouchKnife: {Checker: Body}}})");
    room.play(R"(
        tap Left
        tap Left
        wait 3
        expect Open:active == false
        tap Right
        until Open:active == true within 2
        expect Shut:active == false
    )");
}

// The script never moves the player to the door at x 5, so the tap has to work from a distance.
// After the key is found the open door appears at once, while the old one lingers without its
// ObjectSimple and is removed within 0.6 seconds.
TEST(House, TheHallDoorOpensOnlyWithItsKeyAndThenFromAnywhereToItsLeft) {
    Room room;
    room.load(R"(
        - {name: Open, active: false}
        - name: Door
          position: [5, 0]
          components:
            BoxCollider: {trigger: true}
            ObjectSimple: {}
            ifTouchHomeDoor: {Player: Player, HomeDoorOpen: Open})",
              "components: {PointGo2: {DisableWalking: true}}");
    room.play(R"(
        tap Door
        wait 2
        expect Open:active == false
        set Door:ifTouchHomeDoor.FoundKey true
        tap Door
        until Open:active == true within 0.1
        expect Door:ObjectSimple.enabled == false
        until Door:exists == false within 0.6
    )");
}

// Shot is active from the beginning, so its being active does not tell whether the card is on
// screen. The sign is Cam's camera, which stays on while the flower exists, goes off when the
// flower is destroyed and comes back when the shot ends.
TEST(LilisCard, IsShownOnlyOnceHerFlowerIsGone) {
    Room room;
    room.load(R"(
        - {name: Flower}
        - {name: Shot, components: {CameraLilyCard: {Player: Player, MainCamera: Cam, LiliFlower: Flower}}})");
    room.play("wait 3\nexpect Shot:active == true\nexpect Cam:Camera.enabled == true");
    room.object("Flower").destroy();
    room.play(R"(
        until Cam:Camera.enabled == false within 0.1
        until Shot:active == false within 2
        expect Cam:Camera.enabled == true
    )");
}

}  // namespace
}  // namespace gloam
