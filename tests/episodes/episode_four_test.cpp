/*
 * Plays short scripts against the components of the fourth episode, each in a small scene with
 * only the objects its component refers to. Room supplies the player and the camera, and its
 * scripts set fields, tap, wait and check. Conditions are met one at a time, with a wait before
 * each check that nothing has happened, so that a component acting too early is caught as well as
 * one that never acts.
 */
#include "support/room.h"

namespace gloam {
namespace {

// A player who stays where the script puts him, with the flags of a torch but not its lights.
constexpr std::string_view kStandingPlayer =
    "components: {FlashLight: {enabled: false}, PointGo2: {DisableWalking: true}}";

class EpisodeFour : public testing::Test, public Room {
protected:
    // The door where the power fails, with the monster and the girl of its scare.
    void loadPowerCutDoor(std::string_view player) {
        // The door is at 0, so a player's x is also his distance from it. Monster starts inactive
        // because its activation is what shows that the scare has begun.
        load(R"(
            - name: Door
              components:
                BoxCollider: {trigger: true}
                IfTouchDoorElecDown: {Player: Player, Monster: Monster, ScaryGirl: Girl}
            - {name: Monster, active: false}
            - {name: Girl, components: {Dialogue: {enabled: false}}})",
             player);
    }
};

TEST_F(EpisodeFour, TheHomeLetsThePlayerOutOnlyWhenTheChecklistIsDone) {
    load(R"(
        - {name: Keys, components: {CheckLister: {OutChecker: Exit}}}
        - {name: Coat, components: {CheckLister: {OutChecker: Exit}}}
        - name: Exit
          position: [2, 0]
          components: {OutOfHome: {MaxItems: 2, Player: Player, ObjToActive: Open}, FadeOutGoLevel: {enabled: false}}
        - {name: Open, active: false})");
    // Switching an item off counts as taking it, and one of two is not enough. The exit is at 2,
    // so x 3 and x 1 are equally far from it: the fade depends on the side he is on, not on the
    // distance.
    play(R"(
        set Keys:active false
        wait 3
        set Player:x 3
        expect Open:active == false
        set Coat:active false
        wait 3
        expect Open:active == true
        expect Exit:FadeOutGoLevel.enabled == false
        set Player:x 1
        until Exit:FadeOutGoLevel.enabled == true within 0.6
    )");
}

TEST_F(EpisodeFour, AnElevatorLeavesOnlyWithItsWayClearAndThePlayerInside) {
    // The scene must exist, or the lift would have nowhere to go at the end.
    writeScene("Below");
    load(R"(
        - {name: Block}
        - name: Lift
          components:
            ClipPlayer: {clips: {ElevatorOpen: {length: 1}, ElevatorClose: {length: 1}}}
            AlisterDoor: {Player: Player, Elevator: Lift, Colliderr: Block, LevelToGo: Below})");
    // Block still stands, so the door must not react however long the player waits.
    play(R"(
        wait 2
        expect Lift:AlisterDoor.once2 == false
        set Player:x 0.3
    )");
    object("Block").destroy();
    // GoNextLevel is held at false while the player stands inside, which shows that his place
    // alone does not start the ride. Once it is true walking stops at once, and the sound must
    // have faded out by the time the next scene is entered.
    play(R"(
        wait 2
        expect Player:Animator.Position == 297
        set Lift:AlisterDoor.GoNextLevel false
        set Player:x 0.1
        wait 2
        expect Player:PointGo2.DisableWalking == false
        expect Lift:AlisterDoor.alpha == 0
        set Lift:AlisterDoor.GoNextLevel true
        until Player:PointGo2.DisableWalking == true within 0.2
        until scene == "Below" within 11
        expect volume < 0.01
    )");
}

TEST_F(EpisodeFour, TheChooserOpensOnlyOnceThePlayerHasWalkedUpAndCarryingOnClosesTheWayDown) {
    load(R"(
        - {name: Choices, active: false}
        - name: Fork
          position: [3, 0]
          components:
            BoxCollider: {}
            FadeOutGoLevel: {enabled: false}
            ChooseWay: {UiChoser: Choices, Player: Player})",
         kStandingPlayer);
    // The tap is remembered: from 0 the chooser stays shut, and at 2.6, which is 0.4 from Fork, it
    // opens without another tap. Continue gives walking back straight away while the panel takes
    // up to 1.1 seconds to close. The late UnderGround must neither start the fade nor play a
    // second button sound.
    play(R"(
        tap Fork
        wait 1
        expect Choices:active == false
        set Player:x 2.6
        until Choices:active == true within 0.2
        call Fork:ChooseWay.Continue
        expect Player:PointGo2.DisableWalking == false
        until Choices:active == false within 1.1
        call Fork:ChooseWay.UnderGround
        wait 1.5
        expect Fork:FadeOutGoLevel.enabled == false
        expect played:UiBtn == 1
    )");
}

TEST_F(EpisodeFour, TheDoorCutsThePowerOnlyWhenReachedAndTheScareWaitsForTheTorch) {
    // The torch is on at the start, so that the power cut can be seen to put it out.
    loadPowerCutDoor(
        "position: [-2, 0], components: {FlashLight: {enabled: false, TorchIsOn: true}, "
        "PointGo2: {DisableWalking: true}}");
    // Being near is not enough; the cut waits for MidAnimation. The scare in turn waits for the
    // torch, so a full second in the dark must leave Monster inactive.
    play(R"(
        tap Door
        wait 0.5
        set Player:x -0.4
        wait 0.5
        expect Player:FlashLight.IsItDark == false  # near, but the hand has not reached the door
        set Player:PointGo2.MidAnimation true
        until Player:FlashLight.IsItDark == true within 0.2
        expect Player:FlashLight.TorchIsOn == false
        wait 1
        expect Monster:active == false
        set Player:FlashLight.TorchIsOn true
        until Monster:active == true within 0.2
    )");
}

TEST_F(EpisodeFour, TappingTheDoorDuringTheScareStillHandsEverythingBack) {
    loadPowerCutDoor(kStandingPlayer);
    // No tap is needed here, since being at 0.6 is enough for the cut. The tap comes while Monster
    // is out, and a single powerdown sound together with a torch still lit shows that the cut did
    // not run again. Ending the dialogue must then bring back the torch button, the camera, the
    // inventory and the pause menu.
    play(R"(
        set Player:x 0.6
        wait 1
        expect Player:FlashLight.IsItDark == true
        expect Monster:active == false
        set Player:FlashLight.TorchIsOn true
        until Monster:active == true within 0.2
        set Player:x 0.4
        set Player:PointGo2.MidAnimation true
        tap world -0.3 0
        wait 1
        expect played:powerdown == 1
        expect Player:FlashLight.TorchIsOn == true
        set Girl:Dialogue.Finished true
        until Player:FlashLight.ButtonNotWorking == false within 1.2
        expect Monster:active == false
        expect Cam:CameraFollow.enabled == true
        expect Cam:Inventory.Showing == true
        expect Cam:TouchPauseMenu.enabled == true
    )");
}

TEST_F(EpisodeFour, TheLaserNeedsTheFuseTakenAndPutBackAndBothCapsules) {
    load(R"(
        - name: Lab
          components:
            ElectricityControl: {Player: Player, CapsFull1: One, CapsFull2: Two, LabFuse: Fuse, FuseFake: Back,
                                 ArashLaser: Laser, ArashBefore: Before}
        - {name: One}
        - {name: Two}
        - {name: Fuse}
        - {name: Back}
        - {name: Before}
        - {name: Laser, active: false})",
         kStandingPlayer);
    // Back must be hidden as well as Fuse gone before the power fails, so the two steps are split
    // around destroy().
    play(R"(
        set Player:x 1
        wait 2
        set Back:active false
    )");
    object("Fuse").destroy();
    // Two is taken away before Back returns, so the light can come back without the laser firing.
    // The player then moves to 0 before Two is restored, which leaves his position as the one
    // condition still unmet.
    play(R"(
        wait 2
        expect Player:FlashLight.IsItDark == true
        set Two:active false
        set Back:active true
        wait 2
        expect Player:FlashLight.IsItDark == false
        set Player:x 0
        set Two:active true
        wait 2
        expect Laser:active == false
        set Player:x 1
        until Laser:active == true within 0.4
    )");
}

TEST_F(EpisodeFour, ThePumpNeedsPowerBothCapsulesAndAPlayerWhoFacesIt) {
    load(R"(
        - name: Key
          position: [0.4, 0]
          components:
            BoxCollider: {trigger: true}
            ClipPlayer: {clips: {Refuse: {length: 1}}}
            PompKey: {Player: Player, Pomp: Pump, AnimName: Refuse, EmptyCaps1: One, EmptyCaps2: Two,
                      LampOff: Red, LampOn: Green}
        - {name: Fuse, active: false, components: {PompFuse: {Pomp: Key}}}
        - {name: One}
        - {name: Two}
        - {name: Red}
        - {name: Green, active: false}
        - {name: Pump, active: false})",
         kStandingPlayer);
    // The first call comes before the fuse and the second while a capsule is gone. The single
    // check that Pump is inactive covers both, and also the tap made with his back turned. That
    // tap stays pending, so turning round is enough to start the pump. Facing it means FacingRight
    // false here.
    play(R"(
        call Key:PompKey.kelid
        set Fuse:active true
        until Green:active == true within 1.6
        set Two:active false
        call Key:PompKey.kelid
        set Two:active true
        set Player:PointGo2.FacingRight true    # his back to it
        set Player:PointGo2.MidAnimation true
        tap Key
        wait 1
        expect Pump:active == false
        set Player:PointGo2.FacingRight false
        until Pump:active == true within 0.2
    )");
}

TEST_F(EpisodeFour, TheMapCanBeTakenOnceSeenUnderUvInTheDark) {
    load(R"(
        - {name: Lamp, components: {LampKey: {}}}
        - {name: Uv, components: {LampKey: {}}}
        - {name: Map, components: {Sprite: {}}}
        - name: Road
          components: {Sprite: {}, Objects: {}, MapRoad: {Lamp: Lamp, UvLamp: Uv, Map: Map, CameraMap: Shot}}
        - {name: Shot, active: false})");
    // With both flags true nothing is found. Shot needs Lamp's flag true and Uv's false, and after
    // that Road can be picked up for good, even when its sprite goes away again with the lamp.
    play(R"(
        wait 1
        set Uv:LampKey.wait true
        set Lamp:LampKey.wait true
        wait 1
        expect Road:Objects.Pickable == false
        set Uv:LampKey.wait false
        until Shot:active == true within 1.2
        expect Map:Sprite.enabled == false
        set Uv:LampKey.wait true
        until Road:Sprite.enabled == false within 0.2
        expect Road:Objects.Pickable == true
    )");
}

TEST(SecurityCamera, CatchesAThiefOnlyWhileItWorksAndIsWatched) {
    // Police near the camera at 0 prevents the arrest unless CheckVase is set, and a player at 1.1
    // is out of its reach. In the last case the switch is used twice, and the second use must not
    // bring the camera back; the frame between lets the first one take effect.
    const struct {
        std::string before;
        bool caught;
    } cases[] = {
        {"", true},
        {"set Police:x 0", false},
        {"set Police:x 0\nset Eye:FirstCamera.CheckVase true", true},
        {"set Player:x 1.1", false},
        {"set Switch:active true\nframes 1\nset Switch:active false\nset Switch:active true", false},
    };
    for (const auto& [before, caught] : cases) {
        SCOPED_TRACE(before);
        Room room;
        room.load(R"(
            - name: Eye
              components:
                ClipPlayer: {clips: {SecurityCamera2-2: {length: 1}}}
                FirstCamera: {Player: Player, Obelisk: Obelisk, Police1: Police, Cinema: Arrest}
            - {name: Switch, active: false, components: {DisableCameras: {Cam1: Eye, Cam2: Eye}}}
            - {name: Obelisk}
            - {name: Police, position: [-5, 0]}
            - {name: Arrest, active: false})");
        // AnimBool is set last, after the case's own changes, because it is the act that the
        // camera reacts to.
        room.play("wait 0.5\n" + before + "\nset Player:PointGo2.AnimBool true\nwait 0.5");
        EXPECT_EQ(room.object("Arrest").active(), caught);
    }
}

TEST_F(EpisodeFour, TheGateSoundsUntilTheBasketIsFull) {
    load(R"(
        - name: Gate
          position: [1, 0]
          components:
            ClipPlayer: {clips: {AlarmOn: {length: 1}, AlarmOff: {length: 1}, AlarmDisable: {length: 1}}}
            Gate: {Player: Player, Guard: Guard, Guard2: Relief, Basket: Basket, BasketFull: Full}
        - {name: Guard, position: [-2, 0], components: {BoxCollider: {}}}
        - {name: Relief, active: false}
        - {name: Basket}
        - {name: Full, active: false})");
    wait(0.5f);
    EXPECT_TRUE(get<ClipPlayer>("Gate").playing("AlarmOn"));
    object("Basket").destroy();
    // Losing Basket alone changes nothing for the guard; only Full frees the way. Relief then
    // waits until the player is at -5, beyond the guard at -2.
    play(R"(
        wait 0.5
        expect Guard:BoxCollider.enabled == true
        set Full:active true
        until Guard:BoxCollider.enabled == false within 0.2
        wait 0.5
        expect Relief:active == false
        set Player:x -5
        until Relief:active == true within 0.2
    )");
}

}  // namespace
}  // namespace gloam
