/*
 * Plays short scenes of the third episode and checks when a lock, door, cutscene or ending
 * responds. A test builds its own Room, loads objects as YAML text and drives them with a script
 * that sets fields, taps and waits. The usual course is to show first that nothing happens while a
 * condition is missing, then to supply it and bound the response in time. Steps such as filling
 * the inventory or destroying an object are done in C++ between two play calls, and the room
 * carries its state from one call to the next. Rooms are not shared, so the cases of a loop cannot
 * affect one another.
 */
#include "core/inventory/inventory.h"
#include "support/room.h"

namespace gloam {
namespace {

// Replaces what Cam holds, in the order given, so the last name becomes the newest item, which
// several tests below depend on. An empty list leaves an empty inventory. Only itemName is
// written; nothing is picked up or selected on the way. Callers load their scene first, because
// Cam's Inventory is looked up here.
void carry(Room& room, std::initializer_list<const char*> names) {
    // The reference is needed: plain auto would copy the list, and clearing and filling the copy
    // would leave Cam's inventory as it was.
    auto& items = room.get<Inventory>("Cam").item;
    items.clear();
    // emplace_back returns a reference to the element it has just made, so the name is written in
    // place. With {"pebble", "DSword"}, pebble lands at index 0 and DSword at index 1.
    for (const char* name : names) items.emplace_back().itemName = name;
}

// The run and Kh's switch are both locked at first and open for different reasons. The end of the
// last talk gives the switch back, while the player's position decides about the run: at x 156 it
// is still locked after the tutorial is off and 3 more seconds have passed, and at 154 it returns.
// The mark therefore lies between these two values.
TEST(EpisodeThree, AfterTheFallRunningAndTheSwitchWaitForTheLastTalk) {
    Room room;
    room.load(R"(
        - {name: Kh, components: {KhMove: {Player: Player}}}
        - {name: Talk, components: {Dialogue: {enabled: false}}}
        - {name: Seeds, active: false}
        - {name: Tutorial, active: false}
        - name: Landing
          components:
            SinaAfterFall: {Player: Player, Kh: Kh, SeedDialog: Seeds, LastDialog: Talk, Tutorial: Tutorial})");
    // A wait followed by expect gives the earliest time of a response, and until with within gives
    // the latest. The first 3 seconds show that neither lock opens through time alone; the 0.6
    // seconds after Finished tie the switch to the end of the talk.
    room.play(R"(
        wait 3
        expect Player:PointGo2.DisableRun == true
        expect Kh:KhMove.ChangeAbility == false
        expect Tutorial:active == false
        set Talk:Dialogue.Finished true
        until Kh:KhMove.ChangeAbility == true within 0.6
        expect Seeds:active == true
        set Player:x 156
        until Tutorial:active == false within 8.1
        wait 3
        expect Player:PointGo2.DisableRun == true   # only left of the mark
        set Player:x 154
        until Player:PointGo2.DisableRun == false within 2.1
    )");
}

// The box is 2 by 2 around (4, 0), so it reaches from 3 to 5 in x and from -1 to 1 in y. Both
// heights lie inside it, which is why the change of height alone must not give the switch back.
// Only the step to x 8 leaves the zone, and the height at that moment decides: -0.5 returns
// ChangeAbility, 0.5 does not.
TEST(EpisodeThree, TheWetZoneGivesTheSwitchBackOnlyToAPlayerWhoLeavesItLow) {
    for (const auto& [height, back] : {std::pair(-0.5f, true), std::pair(0.5f, false)}) {
        SCOPED_TRACE(height);
        Room room;
        room.load(R"(
            - {name: Kh, components: {KhMove: {Player: Player, ChangeAbility: true}}}
            - name: Water
              position: [4, 0]
              components: {BoxCollider: {size: [2, 2], trigger: true}, ChangePlayerDisable: {Kh: Kh, Player: Player}})");
        // The placeholders are filled in order, first the height and then the expected switch. fmt
        // writes a bool as true or false, the same words that the script compares with.
        room.play(fmt::format(R"(
            set Player:x 4
            wait 0.1
            expect Kh:KhMove.ChangeAbility == false
            set Player:y {}
            wait 0.1
            expect Kh:KhMove.ChangeAbility == false     # still in it
            set Player:x 8
            wait 0.1
            expect Kh:KhMove.ChangeAbility == {}
        )",
                              height, back));
    }
}

// The scene at the edge has two gates in a row. The first is time: cutanim stays 7 for at least 12
// seconds and falls to 0 by 13.1. The second is the talk: even 8 seconds later walking is still
// disabled and Edge still active, until Finished is set. Walking then returns within 0.6 seconds,
// and Edge goes up to 4.1 seconds after that.
TEST(EpisodeThree, TheRunTowardsTheFallGivesThePlayerBackOnlyAfterItsTimelineAndThenItsTalk) {
    Room room;
    room.load(R"(
        - name: Shot
          active: false
          components:
            Camera: {enabled: false}
            CutSceneCamera: {}
            Dialogue: {enabled: false}
            CameraEndScene: {}
        - {name: Edge, components: {CloseToFall: {Player: Player, MainCamera: Cam, SecondCam: Shot}}})",
              "components: {PointGo2: {DisableWalking: true}}");
    // The start of the run clears DisableWalking, so the script sets it to true again by hand.
    // Without that step the final check for false would hold from the beginning and would say
    // nothing about the end of the talk.
    room.play(R"(
        wait 1
        expect Shot:active == false
        set Player:x 8.5
        until Shot:active == true within 0.1
        expect Player:PointGo2.cutanim == 7
        expect Player:PointGo2.DisableWalking == false
        set Player:PointGo2.DisableWalking true
        wait 12
        expect Player:PointGo2.cutanim == 7
        until Player:PointGo2.cutanim == 0 within 1.1     # past 25 ticks
        wait 8
        expect Shot:CutSceneCamera.Timer > 40
        expect Edge:active == true
        expect Player:PointGo2.DisableWalking == true
        set Shot:Dialogue.Finished true
        until Player:PointGo2.DisableWalking == false within 0.6
        until Edge:active == false within 4.1
    )");
}

// The talk needs three things at once: the player on the right of the watcher, near enough, and
// turned towards him. A tap on the watcher is the trigger in each case, so the cases differ only
// in where the player stands and how he is turned.
TEST(EpisodeThree, TheWatcherTalksOnlyToAPlayerWhoFacesHimFromTheRight) {
    // The first row meets all conditions, and each other row breaks one of them: the second turns
    // the player away, the third puts him on the left side, and the fourth moves him from 1 to 2,
    // which is too far.
    const struct {
        float x;
        bool facesLeft, talks;
    } cases[] = {{1, true, true}, {1, false, false}, {-1, true, false}, {2, true, false}};
    for (const auto& [x, facesLeft, talks] : cases) {
        Room room;
        room.load(R"(
            - {name: Kh, position: [0, 3], components: {KhMove: {Player: Player}}}
            - {name: Talk, active: false}
            - name: Watcher
              components:
                BoxCollider: {trigger: true}
                LookForOthers: {Kh: Kh, Player: Player, CinemaObject: Talk})",
                  "components: {PointGo2: {DisableWalking: true}}");
        // The place and the direction are set before the tap, since they have to be in force when
        // the watcher is touched. facesLeft goes into FacingRight as it is, without being negated.
        room.play(fmt::format(R"(
            set Player:x {}
            set Player:PointGo2.FacingRight {}
            tap Watcher
            wait 0.5
        )",
                              x, facesLeft));
        // There is no SCOPED_TRACE in this loop, so the position and the direction are streamed
        // into the message to tell which row failed.
        EXPECT_EQ(room.object("Talk").active(), talks) << x << ' ' << facesLeft;
    }
}

// Carrying the right item is not enough; it must also be selected. The same room therefore taps
// the door twice, once before and once after the tap on the inventory slot. The pebble goes
// through the same steps, so a door that accepted just any selected item would fail the first
// case.
TEST(EpisodeThree, TheTopDoorOpensOnlyWithItsOwnItemSelected) {
    for (const auto& [item, opens] : {std::pair("pebble", false), std::pair("seal", true)}) {
        SCOPED_TRACE(item);
        Room room;
        // The texts after the scene add to Player and to Cam, in that order. The second is empty
        // here so that the inventory reaches Cam, where the script reads it. In the format string
        // doubled braces stand for single ones, and the item name fills the one real placeholder.
        room.load(R"(
            - name: Door
              position: [2, 0]
              components:
                BoxCollider: {trigger: true}
                Objects: {Need: seal, ChangeAnother: true}
                CutSceneObject: {enabled: false}
                AudioSource: {enabled: false}
                AnimActiveDeactive: {enabled: false}
                ifTouchDoorTopLayer: {Player: Player, MainCamera: Cam, ObjNeedName: seal})",
                  "",
                  fmt::format("components: {{Inventory: {{item: [{{itemName: {}, itemDesc: It}}]}}}}", item));
        // The numbered placeholders let one value serve two checks. For the seal they read true,
        // false and 0: the cutscene and the animation are on, the collider is off and the item is
        // used up. For the pebble they read false, true and 1, so the door stays tappable and the
        // item is kept.
        room.play(fmt::format(R"(
            tap Door
            wait 4
            expect Door:CutSceneObject.enabled == false     # with nothing selected
            set Player:x 0
            tap gui 676 440
            wait 0.3
            tap Door
            wait 4
            expect Door:CutSceneObject.enabled == {0}
            expect Door:AnimActiveDeactive.enabled == {0}
            expect Door:BoxCollider.enabled == {1}
            expect Cam:Inventory.item.count == {2}
        )",
                              opens, !opens, opens ? 0 : 1));
    }
}

// Both exits follow the same rule, so one sequence of inventories serves them. An exit opens when
// the player is at the right place and the required item is the last in the list; merely owning it
// is not enough.
TEST(EpisodeThree, TheWaysOutOpenOnlyWhileTheRightItemIsTheNewest) {
    // Each row names the component under test, the item it asks for and the script line that
    // brings the player to the place where it listens.
    const struct {
        const char *script, *item, *approach;
    } exits[] = {
        {"StairsToEnd: {Player: Player}", "FatherKeyy", "set Player:x -23"},
        {"GoFightWithGalu: {Player: Player}", "DSword", "set Player:x -1"},
    };
    for (const auto& [script, item, approach] : exits) {
        SCOPED_TRACE(script);
        Room room;
        // The row's component is inserted beside a disabled FadeOutGoLevel, whose enabled flag is
        // what the test watches. The first row gives {name: Exit, components: {FadeOutGoLevel:
        // {enabled: false}, StairsToEnd: {Player: Player}}}.
        room.load(
            fmt::format("- {{name: Exit, components: {{FadeOutGoLevel: {{enabled: false}}, {}}}}}", script));
        const auto staysShut = "wait 0.5\nexpect Exit:FadeOutGoLevel.enabled == false";
        // The item comes first without the approach, to show that the place matters too.
        carry(room, {item});
        room.play(staysShut);
        // The inventory has to be emptied before the player approaches. With the item still in it
        // both conditions would be met, and the exit would open too early for the checks that
        // follow.
        carry(room, {});
        room.play(approach);
        room.play(staysShut);
        // The item is carried here, but the pebble was added after it, so the exit must stay shut.
        carry(room, {item, "pebble"});
        room.play(staysShut);
        // These are the same two items as before with their order swapped. Nothing else changes,
        // so the opening within 0.3 seconds can only come from the required item now being the
        // newest.
        carry(room, {"pebble", item});
        room.play("until Exit:FadeOutGoLevel.enabled == true within 0.3");
    }
}

// One object holds both the way in and the way out, so each tap reaches both components and they
// must not answer in each other's place. Going in uses up the selected chain, stops Kh from
// following and takes the switch away. Coming out needs FatherKeyy and makes Kh follow again.
TEST(EpisodeThree, ThePitTakesTheSelectedItemAndLetsHimOutOnlyWithTheKey) {
    Room room;
    room.load(R"(
        - {name: Kh, components: {KhMove: {Player: Player, ChangeAbility: true}}}
        - {name: Down, active: false}
        - {name: Up, active: false}
        - name: Pit
          position: [0.3, 1]
          components:
            BoxCollider: {trigger: true}
            ObjectSimple: {}
            GoingIntoPit: {Kh: Kh, Player: Player, MainCamera: Cam, CinemaObj: Down, ObjNeedName: chain}
            GoingOutOfPit: {Kh: Kh, Player: Player, MainCamera: Cam, CinemaObj: Up})",
              "", "components: {Inventory: {item: [{itemName: chain, itemDesc: Chain}]}}");
    // The order of selecting and tapping matters: a chain chosen after the tap does not start the
    // descent, so the pit has to be tapped again. The last tap comes from below with an empty
    // inventory and must not bring up the way out.
    room.play(R"(
        tap Pit
        wait 3
        tap gui 676 440                             # choosing the chain afterwards is not enough
        wait 0.3
        expect Player:PointGo2.DisableWalking == false
        tap Pit
        until Down:active == true within 3
        expect Cam:Inventory.item.count == 0
        expect Kh:KhMove.Following == false
        expect Kh:KhMove.ChangeAbility == false
        tap Pit
        wait 1
        expect Up:active == false
    )");
    // The key is put straight into the inventory and no slot is tapped this time. The count is
    // still 1 after the way out, so the key is kept, unlike the chain.
    carry(room, {"FatherKeyy"});
    room.play(R"(
        tap Pit
        until Kh:KhMove.Following == true within 3
        expect Up:active == true
        expect Cam:Inventory.item.count == 1
    )");
}

// The hole asks for a running player and for the brush as the newest item. The first two rows each
// lack one of these, and only the third has both.
TEST(EpisodeThree, TheHoleOpensOnlyForARunnerWithTheBrush) {
    const struct {
        bool runs;
        const char* newest;
        bool opens;
    } cases[] = {{false, "brush", false}, {true, "pebble", false}, {true, "brush", true}};
    for (const auto& [runs, newest, opens] : cases) {
        Room room;
        room.load(R"(
            - {name: Opening, active: false}
            - name: Hole
              position: [4, 0]
              components:
                BoxCollider: {trigger: true}
                ObjectSimple: {}
                HoleChek: {Player: Player, HoleCheker: Opening})");
        // A brush is in the inventory in every row. The pebble row therefore tests that the brush
        // must be the newest item, not merely that it is carried.
        carry(room, {"brush", newest});
        // Run is set before the move, so the player is already running, or not, when he arrives in
        // the hole's trigger at x 4.
        room.play(fmt::format("set Player:PlayerFoot.Run {}\nset Player:x 4\nwait 0.1", runs));
        EXPECT_EQ(room.object("Opening").active(), opens) << runs << ' ' << newest;
    }
}

// Power stands at x 1. Going to 2 and back to 0 must start nothing, which the check of
// DisableWalking before the second move confirms. The next move to 2 starts the scene at once and
// hides the inventory display; the key has to appear before the display returns, and walking is
// free at the end.
TEST(EpisodeThree, ThePowerComesOnOnlyAtTheSecondCrossingAndGivesTheHudBack) {
    Room room;
    room.load(R"(
        - {name: Key, active: false}
        - name: Power
          position: [1, 0]
          components: {AudioSource: {enabled: false}, SinaPowerON: {Player: Player, MagikKey: Key}})");
    room.play(R"(
        set Player:x 2
        wait 0.2
        set Player:x 0
        wait 0.2
        expect Player:PointGo2.DisableWalking == false
        set Player:x 2
        until Player:Animator.Position == 21 within 0.1
        expect Cam:Inventory.Showing == false
        until Key:active == true within 10.1
        until Cam:Inventory.Showing == true within 10
        expect Cam:CameraFollow.Height == 0.9 +- 0.002
        expect Player:PointGo2.DisableWalking == false
    )");
}

// The checker watches three scene objects, and the axe is made only when all of them are gone.
// With two destroyed the player can still walk after a second, so nothing has begun. Destroying
// the third starts a sequence that first enables the added item and only then the cinematic on the
// blocker.
TEST(EpisodeThree, AsmodusCanBeFoughtOnlyAfterAllThreePiecesHaveBecomeTheAxe) {
    Room room;
    room.load(R"(
        - {name: Head}
        - {name: Haft}
        - {name: Strap}
        - name: Blocker
          position: [5, 0]
          components:
            BoxCollider: {trigger: true}
            ObjectSimple: {}
            CinematicCTRL: {enabled: false, Player: Player, ComeFromLeft: true}
            AsmodusFight: {}
        - name: Checker
          components:
            AddItemOnEnable: {enabled: false, ObjectName: axe, cam: Cam}
            AxeChecker: {Player: Player, Axe1: Head, Axe2: Haft, Axe3: Strap, Blocker: Blocker, once: false})");
    // The lamp belongs to no axe and has to survive. Of four items three are taken and the axe is
    // added, 4 - 3 + 1 = 2, which leaves the lamp at index 0 and the axe at index 1, as checked
    // below.
    carry(room, {"lamp", "head", "haft", "strap"});
    // Destroying the objects does not fill the inventory; the matching names were put there by
    // hand above. The middle piece is left for last, so a checker that looked only at the first or
    // the last one would start too soon.
    room.object("Head").destroy();
    room.object("Strap").destroy();
    room.play("wait 1\nexpect Player:PointGo2.DisableWalking == false");
    room.object("Haft").destroy();
    room.play(R"(
        until Checker:AddItemOnEnable.enabled == true within 17
        expect Blocker:CinematicCTRL.enabled == false
        until Blocker:CinematicCTRL.enabled == true within 4.3
        expect Blocker:BoxCollider.enabled == false
        expect Cam:Inventory.item.count == 2
        expect Cam:Inventory.item[1].itemName == "axe"
        expect Cam:FadeControl.alpha == 0
        expect Player:PointGo2.DisableWalking == false
    )");
}

// The player stands at x -108 twice with different results. The first time he only gets the talk.
// After he has passed to -103, which is right of the store at -103.55, the door scene runs, and
// the second stay at -108 hurts him.
TEST(EpisodeThree, TheGunStoreHurtsAmadoOnlyAfterItsDoorHasOpened) {
    Room room;
    room.load(R"(
        - {name: Scar}
        - {name: Confession, active: false}
        - name: Store
          position: [-103.55, 0]
          components:
            ClipPlayer: {clips: {AmadoInStore: {length: 1}, GunDoorOpen: {length: 1}, AmadoGetHurt: {length: 1}}}
            Dialogue: {enabled: false, Texts: [{TextEng: Come in.}]}
            AmadoGunStore: {Player: Player, Scar: Scar, Doors: Store, wait: Confession})");
    // Counted from the return to -108, the hurt must come between 31.5 and 32.5 seconds. The
    // player is put there early on purpose, to show that his place alone does not cut the door
    // scene short.
    room.play(R"(
        set Player:x -108
        wait 1
        expect Store:Dialogue.enabled == true
        expect Player:Animator.Position == 0        # the talk on the way in, but not the hurt
        set Player:x -103
        until Confession:active == true within 0.1
        set Player:x -108
        wait 31.5
        expect Player:Animator.Position == 0        # not while the door scene lasts
        until Player:Animator.Position == 14 within 1
    )");
}

// Either of the two may pass the gate at x 5 first, so both orders are played. The one who comes
// first must achieve nothing alone.
TEST(EpisodeThree, TheGateWaitsForBothThePlayerAndFonos) {
    for (const auto& [first, second] : {std::pair("Player", "Fonos"), std::pair("Fonos", "Player")}) {
        SCOPED_TRACE(first);
        Room room;
        room.load(R"(
            - name: Fonos
              components:
                Animator: {controller: {parameters: {Position: int}}}
                ControlFonos1: {once: true}
                CutSceneObject: {}
                Dialogue: {enabled: false}
            - name: Gate
              position: [5, 0]
              components:
                ClipPlayer: {clips: {OpeningGate: {length: 3}}}
                WaitForGate: {Player: Player, Fonos: Fonos, Animer: Gate})");
        // The first wait of 5 seconds is longer than the 3 second opening clip, so a gate that had
        // opened for one alone would already have led to the talk. After the second arrival the
        // talk must start between 2.5 and 3.5 seconds, which fits the end of the clip.
        room.play(fmt::format(R"(
            expect Fonos:Animator.Position == 4
            set {}:x 6
            wait 5
            expect Fonos:Dialogue.enabled == false
            set {}:x 6
            wait 2.5
            expect Fonos:Dialogue.enabled == false      # the gate is still opening
            until Fonos:Dialogue.enabled == true within 1
            expect Player:PointGo2.DisableWalking == true
            set Fonos:Dialogue.Finished true
            until Player:PointGo2.DisableWalking == false within 0.2
        )",
                              first, second));
    }
}

// The controller has to take its steps in order even if a later condition is met early. Fonos's
// talk brings the card, taking the card brings its shot and the tablet, and the end of the bomb
// talk brings the news and then the fade.
TEST(EpisodeThree, FonosLetsThePlayerGoOnlyAfterTheCardTheBombAndTheNews) {
    Room room;
    room.load(R"(
        - {name: Fonos, position: [2, 0], components: {Dialogue: {enabled: false}}}
        - {name: Card, active: false}
        - {name: Tablet, active: false}
        - {name: Bomb, components: {Dialogue: {enabled: false}}}
        - {name: CardShot, active: false}
        - {name: News, active: false, components: {Dialogue: {enabled: false}}}
        - name: Talk
          components:
            FadeOutGoLevel: {enabled: false}
            LastFonosTalkController: {Player: Player, Fonos: Fonos, Card: Card, Tablet: Tablet, BombDialogue: Bomb,
                                      CameraCard: CardShot, CameraNews: News})");
    // Finished is first set on the bomb talk too early, to show that it has no effect before the
    // card. It must then be set back to false, or the later checks could not show the controller
    // waiting for the bomb talk once the card is gone.
    room.play(R"(
        wait 0.2
        expect Player:PointGo2.DisableWalking == true
        set Bomb:Dialogue.DialogueNumber 15
        set Bomb:Dialogue.Finished true
        wait 0.2
        expect Tablet:active == false               # the bomb waits for the card
        expect News:active == false
        set Bomb:Dialogue.Finished false
        set Fonos:Dialogue.DialogueNumber 19
        until Card:active == true within 0.1
        wait 0.2
        expect CardShot:active == false
    )");
    // The missing card object stands for a card that has been taken. Its shot may open only now;
    // the check just before found it still inactive while the card was shown.
    room.object("Card").destroy();
    room.play(R"(
        until CardShot:active == true within 0.1
        until Tablet:active == true within 0.1
        wait 0.2
        expect News:active == false
        expect Talk:FadeOutGoLevel.enabled == false  # he is left of Fonos, but the bomb talk goes on
        set Bomb:Dialogue.Finished true
        until News:active == true within 0.1
        until Talk:FadeOutGoLevel.enabled == true within 0.1
    )");
}

// The end of Galu's talk does not start the sword's talk by itself, and neither does the player
// moving away to x 4. Only his return to x 0 afterwards does, and it also enables the component on
// Galu that handles what follows.
TEST(EpisodeThree, TheSwordTalkNeedsAnEntryAfterGaluHasFinished) {
    Room room;
    room.load(R"(
        - name: Galu
          position: [-5, 0]
          components: {Dialogue: {enabled: false}, ActiveDialogIfPass: {enabled: false, Player: Player}}
        - name: Sword
          components:
            BoxCollider: {trigger: true}
            ObjectSimple: {}
            Dialogue: {enabled: false}
            SwordSceneStarter: {Player: Player, GaluDialog: Galu, DialogAfter: Galu})");
    room.play(R"(
        wait 0.2
        set Galu:Dialogue.Finished true
        wait 1.1
        set Player:x 4
        wait 0.2
        expect Sword:Dialogue.enabled == false
        set Player:x 0
        until Sword:Dialogue.enabled == true within 0.2
        expect Galu:ActiveDialogIfPass.enabled == true
    )");
}

// Three endings share one course: nothing fades before the cue, and after it the scene changes
// only when the picture is black and the volume has fallen. Setting the volume to 0 by hand
// separates the two conditions, since 15 seconds of black alone must leave the scene as it is.
TEST(EpisodeThree, AFadingEndingWaitsForItsCueAndThenForBothBlackAndSilence) {
    // Two endings wait for a talk and the third for a position. For StoneDoor the cue moves the
    // player from 0.9, where the script leaves him for 7 seconds, to 1.2, so its mark lies between
    // the two.
    const struct {
        const char *script, *cue, *next;
    } endings[] = {
        {"ComeWithME: {}", "set End:Dialogue.Finished true", "Episode03-02"},
        {"AmadoTakeOrder: {DialogObject: End}", "set End:Dialogue.Finished true", "03.SunChurch"},
        {"StoneDoor: {Player: Player, MainCamera: Cam}", "set Player:x 1.2", "Episode03-03"},
    };
    for (const auto& [script, cue, next] : endings) {
        SCOPED_TRACE(script);
        Room room;
        // The next scene is written before play so that there is something to change to when the
        // fade ends.
        room.writeScene(next);
        // One object carries the parts for all three scripts, so the same layout serves each row.
        // The row's own component fills the single placeholder at the end, and the doubled braces
        // become single ones.
        room.load(fmt::format(R"(
            - name: End
              position: [0, 4]
              components:
                Camera: {{enabled: false}}
                ClipPlayer: {{clips: {{AmadoGunDown: {{length: 1}}}}}}
                Dialogue: {{enabled: false}}
                CutSceneObject: {{enabled: false}}
                BoxCollider: {{enabled: false}}
                AudioOnEnable: {{enabled: false}}
                FadeOutAudio: {{enabled: false, Volume: 1}}
                {})",
                              script));
        room.play(fmt::format(R"(
            set Player:x 0.9
            wait 7
            expect End:FadeOutAudio.enabled == false
            {}
            wait 15                                 # long black, but the sound has not fallen
            expect scene == "Test"
            set volume 0
            until scene == "{}" within 2.2
        )",
                              cue, next));
    }
}

// The meeting goes through three stages: the approach opens the shot, the end of its talk brings
// the blood, and the scene changes some seconds later. Ten seconds without blood show that time
// alone does not replace the talk.
TEST(EpisodeThree, TheEnemyStrikesOnlyAfterTheTalkAndTheSceneEndsAfterTheBlood) {
    Room room;
    room.writeScene("01.SunChurch");
    room.load(R"(
        - {name: Enemy, components: {ClipPlayer: {clips: {Creep: {length: 1}}}}}
        - {name: Blood, active: false}
        - {name: Roar, active: false}
        - {name: Rig, active: false, components: {ShakyMove: {ShakyAmount: 1}}}
        - name: Shot
          active: false
          components:
            Camera: {}
            ColorCurves: {}
            Dialogue: {enabled: false}
            CutSceneCamera: {}
            ShakyRotate: {ShakyAmount: 1}
        - name: Meeting
          components:
            CloseToEnemy: {Player: Player, Enemy: Enemy, MainCamera: Cam, SecondCam: Shot, SecondCamCtrl: Rig,
                           Blood: Blood, AudioObject: Roar, alpha: 0})",
              "position: [5, 0]");
    // The player starts at x 5 through the second text of load, which is too far to open the shot;
    // x 4 is near enough. After the blood, alpha must still be 0 at 3.8 seconds, and the scene
    // must have changed by 6.8.
    room.play(R"(
        wait 0.5
        expect Shot:active == false
        set Player:x 4
        until Shot:active == true within 0.1
        wait 10
        expect Blood:active == false
        expect Meeting:CloseToEnemy.alpha == 0
        set Shot:Dialogue.Finished true
        until Blood:active == true within 0.1
        wait 3.8
        expect Meeting:CloseToEnemy.alpha == 0
        until scene == "01.SunChurch" within 3
    )");
}

// ElementsAre compares the whole list, so one tap has to leave exactly one entry; a second message
// in the room's infos would fail the test as well.
TEST(EpisodeThree, TheTapProbeLogsEachTap) {
    Room room;
    room.load("- {name: Probe, position: [2, 2], components: {BoxCollider: {}, ifTouchDoSomething: {}}}");
    room.play("tap Probe");
    EXPECT_THAT(room.infos, testing::ElementsAre("test"));
}

}  // namespace
}  // namespace gloam
