/*
 * Puts one trigger component at a time, now and then with a helper, on the object It and checks
 * what happens when the player taps it and walks up. loadTrigger builds the common room, in which
 * Hidden and Shown stand for whatever a trigger switches on or off, and the player carries one
 * Card. Taps are often doubled to show that one reach has one effect.
 */
#include "support/room.h"

namespace gloam {
namespace {

// "It" stands at x = 2 and carries `trigger`. The player has a card in the slot at gui 676 440.
void loadTrigger(Room& room, std::string_view trigger) {
    // Doubled braces come out as single ones in the YAML. trigger goes in at an indent of 12
    // spaces, so a caller that adds a second component has to start its line with the same indent.
    // Braces inside trigger itself need no doubling, as fmt does not parse its arguments.
    room.load(fmt::format(R"(
        - {{name: Hidden, active: false, position: [6, 0]}}
        - {{name: Shown}}
        - name: It
          position: [2, 0]
          components:
            Sprite: {{size: [1, 1]}}
            BoxCollider: {{}}
            ObjectSimple: {{}}
            {})",
                          trigger),
              "", "components: {Inventory: {item: [{itemName: Card, itemDesc: A card}]}}");
}

TEST(ItemUseTriggers, SpendTheSelectedItemAndTakeTheHudAway) {
    // The brace opened in each kind is closed by the text appended below, so the strings are not
    // valid YAML by themselves.
    for (const std::string kind : {"ifTouchObject: {NeedAnything: true", "ifTouchLCD: {MainCamera: Cam",
                                   "PickIdCard: {MainCamera: Cam"}) {
        SCOPED_TRACE(kind);
        Room room;
        loadTrigger(room, kind +
                              ", Player: Player, ObjNeedName: Card, ObjToActive: [Hidden], "
                              "ObjToDeactive: [Shown], SelfDestroy: true}");
        // The wrong item first. ObjectSimple would refuse any, so these have the remarks out of the way.
        room.play(R"(
            set Cam:Type.enabled false
            tap It
            wait 4.5
            expect Hidden:active == false
            tap gui 676 440
            wait 0.1
            tap It
            until It:exists == false within 2
            expect Hidden:active == true
            expect Shown:active == false
            expect Cam:Inventory.item.count == 0
            expect Cam:TouchPauseMenu.enabled == false
        )");
    }
}

TEST(ScriptedPickUps, GiveTheirItemOnceHoweverOftenTapped) {
    for (const std::string kind :
         {"PickObjTouch: {cam: Cam, WaitBeforePick: 1", "ifTouchFridge: {Cam2: Cam, Player: Player",
          "ifTouchLily: {MainCam: Cam, Player: Player, ObjectName: It"}) {
        SCOPED_TRACE(kind);
        Room room;
        loadTrigger(room, kind + ", ItemDescriptionEng: A thing}");
        // Half a second after two taps the Card is still the only item. The count then has to
        // reach 2, not 3, which shows that the second tap gave nothing.
        room.play(R"(
            tap It
            tap It
            wait 0.5
            expect Cam:Inventory.item.count == 1
            until It:exists == false within 6
            expect Cam:Inventory.item.count == 2
            expect Cam:Inventory.item[1].itemName == "It"
            expect Cam:Inventory.item[1].itemDesc == "A thing"
            expect Cam:FadeControl.alpha == 0
        )");
    }
}

TEST(LampKey, SwitchesOnceForEachReachAndOnlyClicksWhenBroken) {
    Room room;
    loadTrigger(room, "LampKey: {Player: Player, Darkness: Hidden, LampLight: Shown, LampIsOk: true}");
    // Hidden and Shown swap once for two taps; a second switch would put them back and play a
    // second click. With LampIsOk false the click still sounds, and wait remains true 3 s after
    // the tap.
    room.play(R"(
        tap It
        tap It
        wait 4
        expect played:tvonoff == 1
        expect Hidden:active == true
        expect Shown:active == false
        set It:LampKey.LampIsOk false
        tap It
        wait 3
        expect played:tvonoff == 2
        expect It:LampKey.wait == true
    )");
}

TEST(WalkUpTriggers, ADoorWorksOnceAndOnlyOnItsOwnFloor) {
    Room room;
    loadTrigger(room, "Doors: {Player: Player, OtherDoor: Hidden}");
    // At y 1 he walks up but is not taken through. The tap stays pending, so moving him to y 0 is
    // enough to send him to Hidden at x 6 without another tap. The last tap brings him back to the
    // door, where he stays near x 2 because it has been used up.
    room.play(R"(
        set Player:y 1
        tap It
        wait 4.5
        expect Player:x < 2
        set Player:y 0
        frames 2
        expect Player:x == 6
        tap It
        wait 5
        expect Player:x < 2.5
    )");
}

TEST(WalkUpTriggers, APictureHoldsThePlayerUntilItIsDismissed) {
    Room room;
    loadTrigger(room, R"(IfTouchShow: {Player: Player, ObjToShow: Hidden}
            IfTouchWalkAndDisable: {Player: Player})");
    // Walking remains locked until WalkAndDestroy is called, which frees it at once, before It
    // itself is gone. The picture's sound plays once for both taps.
    room.play(R"(
        tap It
        tap It
        wait 3
        expect Hidden:active == true
        expect played:secretpic == 1
        expect Player:PointGo2.DisableWalking == true
        call It:IfTouchWalkAndDisable.WalkAndDestroy
        expect Player:PointGo2.DisableWalking == false
        until It:exists == false within 0.6
    )");
}

TEST(WalkUpTriggers, APoseHoldsThePlayerUntilItHasPlayedAndCanBeRepeated) {
    Room room;
    loadTrigger(room, R"(PlayPosAnimIfTouch: {Player: Player, PosNumber: 1}
            Animator:
              controller:
                parameters: {Position: int}
                states: {Idle: {}, Turn: {}}
                any: [{to: Turn, when: Position == 1}, {to: Idle, when: Position == 0}])");
    // The pose lasts between 0.9 s and 1.2 s from the moment walking is locked. Position has to
    // return to 0 with the release, or the second round would find nothing to change.
    room.play(R"(
        repeat 2
            tap It
            until Player:PointGo2.DisableWalking == true within 3
            wait 0.9
            expect It:Animator.Position == 1
            until Player:PointGo2.DisableWalking == false within 0.3
            expect It:Animator.Position == 0
            wait 1
        end
    )");
}

TEST(WalkUpTriggers, ClipsPlayAtTheReachOrStandAtTheirEnd) {
    // The clip takes scale.x from 1 to 2 in half a second, so its value tells whether the clip has
    // run: 1 is untouched, 2 is finished.
    const std::string clips =
        "\n            ClipPlayer: {clips: {grow: {curves: {scale.x: {0: 1, 0.5: 2}}}}}";
    // The two numbers are scale.x at 2 s and 4 s after the tap. With StayStoped it is 2 both
    // times, since the clip stands at its end without waiting for him; the other rows play it when
    // he arrives.
    for (const auto& [trigger, before, after] :
         {std::tuple{"PlayAnimIfTouch: {Player: Player, AnimationName: grow}", 1, 2},
          {"PlayAnimIfTouch: {Player: Player, AnimationName: grow, StayStoped: true}", 2, 2},
          {"IfTouchPlayAnimation: {Player: Player, AnimName1: grow, AnimName2: other}", 1, 2}}) {
        SCOPED_TRACE(trigger);
        Room room;
        loadTrigger(room, trigger + clips);
        room.play(fmt::format("tap It\nwait 2\nexpect It:scale.x == {}\nwait 2\nexpect It:scale.x == {}",
                              before, after));
    }
}

}  // namespace
}  // namespace gloam
