/*
 * Plays short scripts against small rooms to check what tapping things does: remarks, picking up,
 * using a carried item, doors, room tint and the item bar. A test loads a room from YAML, where
 * the first argument lists objects, the second adds to the player and the third to Cam, then lets
 * a script tap, wait and check. Where a script cannot express a check, the test reads the live
 * Inventory or the drawn text itself. Steps in a script build on one another, so their order and
 * waits matter.
 */
#include "core/inventory/inventory.h"
#include "core/objects/refusal_lines.h"
#include "support/room.h"

namespace gloam {
namespace {

// Key, the first item, is in the slot at gui 676 440, and Rope, the second, is 78 units to its
// left at 598 440.
constexpr std::string_view kCarriesKeyAndRope = R"(components: {Inventory: {item: [
    {itemName: Key, itemDesc: A key}, {itemName: Rope, itemDesc: A rope}]}})";

TEST(Remarks, GoRoundAnObjectsLinesAndStartOverAfterAPause) {
    Room room;
    room.load(R"(
        - name: Clock
          position: [1, 0]
          components:
            BoxCollider: {}
            ObjectSimple: {objectDescription: [{itemDescEng: One}, {itemDescEng: Two}]})");
    // The first tap has to allow for the walk to the clock, hence 2 s; later taps find the player
    // there and get 0.2 s. The third gives One again because there are two lines. Escape twice
    // pauses and resumes, which removes the line and puts the cycle back to its start: otherwise
    // the last tap would give Two.
    room.play(R"(
        tap Clock
        until drawn contains "One" within 2
        expect Player:x == 0.67 +- 0.03
        expect Player:Animator.Look == 1
        expect Cam:Type.Finished == false
        wait 2.6
        expect drawn lacks "One"
        tap Clock
        until drawn contains "Two" within 0.2
        expect Cam:Type.Finished == true
        wait 2.6
        tap Clock
        until drawn contains "One" within 0.2
        key Escape
        key Escape
        expect drawn lacks "One"
        wait 2.6
        tap Clock
        until drawn contains "One" within 0.2
    )");
}

TEST(Remarks, StayLongerFromThirtyEightCharactersOn) {
    // The limit counts characters, not bytes: this one takes three bytes in UTF-8, so 37 of them
    // are already 111 bytes.
    for (const auto& [length, stays] : {std::pair{37, 2.5f}, {38, 3.7f}}) {
        Room room;
        room.preferences.set("lang", "ch");
        std::string line;
        for (int i = 0; i < length; ++i) line += "钟";
        room.load(
            "- {name: Clock, position: [1, 0], components: {BoxCollider: {}, ObjectSimple: "
            "{objectDescription: [{itemDescCh: " +
            line + "}]}}}");
        room.play("tap Clock\nuntil drawn contains \"钟\" within 2");
        // The checks lie 0.1 s either side of the expected end: 37 characters are still there at
        // 2.4 s and gone at 2.6 s.
        room.wait(stays - 0.1f);
        room.play("expect drawn contains \"钟\"\nwait 0.2\nexpect drawn lacks \"钟\"");
    }
}

TEST(PickUp, MovesTheItemIntoTheBarUnlessExactlyTenAreCarried) {
    // Ten is refused as an exact count, not as an upper limit: with 11 carried the Key is still
    // taken and makes 12.
    for (const int carried : {0, 10, 11}) {
        SCOPED_TRACE(carried);
        Room room;
        room.load(R"(
            - name: Key
              position: [1, 0]
              components:
                Sprite: {size: [1, 1]}
                BoxCollider: {}
                Objects: {Pickable: true, itemDescription: [{itemDescEng: A key}]}
            - {name: Bystander, position: [4, 0], components: {Objects: {}}})");
        // This refers to the component's own vector, so it shows the current contents after the
        // script has run. Blank items from resize are enough to set the count.
        auto& items = room.get<Inventory>("Cam").item;
        items.resize(carried);
        room.play("tap Key\nwait 4");
        // A refused Key stays in the room at full opacity, so the checks below, which expect it to
        // be gone, are skipped.
        if (carried == 10) {
            EXPECT_EQ(items.size(), 10u);
            room.play("expect Key:Sprite.color.a == 1");
            continue;
        }
        ASSERT_EQ(std::ssize(items), carried + 1);
        EXPECT_EQ(items.back().itemName, "Key");
        EXPECT_EQ(items.back().itemDesc, "A key");
        room.play("expect played:pickup == 1\nexpect Key:exists == false");
    }
}

TEST(ItemUse, RefusesTheWrongItemAndSpendsTheRightOne) {
    Room room;
    room.load(R"(
        - name: Chest
          position: [1, 0]
          components: {BoxCollider: {}, Objects: {Need: Key, ChangeObj: OpenChest, AudioChange: creak}}
        - {name: OpenChest, active: false})",
              "", kCarriesKeyAndRope);
    // The slot at 598 holds the Rope, which the Chest does not need. A refusal also drops the
    // selection, so the Key has to be selected afresh further down.
    room.play("tap gui 598 440\nwait 0.1\ntap Chest\nwait 1\nexpect Cam:Inventory.selected == false");
    const std::string said(trimmed(room.world().drawList().allText()));
    // One of several English lines may come up, so membership is tested. The whole trimmed text is
    // compared, so this also fails if something else is drawn at the same time.
    EXPECT_THAT(RefusalLines::forObjects("English"), testing::Contains(said));
    // OpenChest appears first, and the Chest may outlast that by up to 1.1 s. Spending the Key
    // moves the Rope up to index 0.
    room.play(R"(
        wait 4
        expect OpenChest:active == false
        tap gui 676 440
        wait 0.1
        tap Chest
        until OpenChest:active == true within 1.4
        expect Cam:Inventory.item.count == 1
        expect Cam:Inventory.item[0].itemName == "Rope"
        expect played:creak == 1
        until Chest:exists == false within 1.1
    )");
}

TEST(ItemUse, CanChangeOtherObjectsAndLeaveTheTappedOne) {
    Room room;
    // With ChangeAnother set, OtherObject is what goes and the tapped Winch remains. ComponentName
    // names a component on the Winch that gets enabled.
    room.load(R"(
        - name: Winch
          position: [1, 0]
          components:
            BoxCollider: {}
            Objects: {Need: Rope, ChangeAnother: true, ChangeObj: Open, OtherObject: Shut, ComponentName: ShowTime}
            ShowTime: {enabled: false}
        - {name: Open, active: false}
        - {name: Shut, components: {Sprite: {}}})",
              "", kCarriesKeyAndRope);
    // Shut is transparent as soon as Open appears but still exists then; it is gone after the
    // further 1.1 s.
    room.play(R"(
        tap gui 598 440
        wait 0.1
        tap Winch
        until Open:active == true within 3
        expect Shut:Sprite.color.a == 0
        expect Winch:ShowTime.enabled == true
        wait 1.1
        expect Shut:exists == false
        expect Winch:exists == true
    )");
}

TEST(DoorPair, LeadsThereAndBackInTheDark) {
    Room room;
    // No field links the doors; their names differ just in the last letter. DoorPlayerPosX is an
    // offset from the door arrived at: HallB at 30 plus 1 gives 31, while HallA sets none and
    // gives its own x of 1.
    room.load(R"(
        - {name: HallA, position: [1, 0], components: {BoxCollider: {}, Objects: {IsOpenDoor: true}}}
        - {name: HallB, position: [30, 3], components: {BoxCollider: {}, Objects: {IsOpenDoor: true, DoorPlayerPosX: 1}}}
        - {name: Floor, tag: floor, components: {Sprite: {color: [1, 0, 0, 1]}}}
        - {name: Cellar, tag: floor, position: [30, 2], components: {Sprite: {color: [0, 0, 0.5, 1]}}})",
              "components: {Sprite: {}, GetColorRoom: {}}");
    // The move happens behind an opaque fade, so alpha is 1 in the frame he arrives. By then the
    // camera is already 0.52 above him (4.258905 - 3.738905), and he has the Cellar's blue of 0.5.
    // The 3 s let the fade finish before the way back is tried.
    room.play(R"(
        expect Player:Sprite.color.r == 1
        tap HallA
        until Player:x == 31 within 3
        expect Cam:FadeControl.alpha == 1
        expect Player:y == 3.738905
        expect Cam:y == 4.258905 +- 0.0001
        expect Player:Sprite.color.b == 0.5
        wait 3
        expect Cam:FadeControl.enabled == false
        tap HallB
        until Player:x == 1 within 3
    )");
}

TEST(GetColorRoom, TintsEveryPartButTheEyesAndThoseHiddenToo) {
    Room room;
    room.load("- {name: Floor, tag: floor, components: {Sprite: {color: [1, 0, 0, 1]}}}",
              R"(components: {Sprite: {}, GetColorRoom: {}},
                 children: [{name: Mouth, active: false, components: {Sprite: {color: [1, 1, 1, 0.5]}}},
                            {name: Eyes, components: {Sprite: {}}}])");
    // Red over white leaves r at 1 either way, so g is the channel that shows the tint: 0 on the
    // Mouth, still 1 on the Eyes. The Mouth keeps its own alpha of 0.5.
    room.play(R"(
        set Mouth:active true
        frames 1
        expect Mouth:Sprite.color.r == 1
        expect Mouth:Sprite.color.g == 0
        expect Mouth:Sprite.color.a == 0.5
        expect Eyes:Sprite.color.g == 1
    )");
}

TEST(ItemBar, KeepsASelectionForSixSecondsOrUntilATapOnTheGround) {
    Room room;
    room.load("", "", kCarriesKeyAndRope);
    // The checks at 5.9 s and 6.1 s enclose the six seconds. A tap on the ground clears selected
    // but leaves NeedName at Key, so NeedName alone does not tell whether something is selected.
    room.play(R"(
        tap gui 598 440
        expect Cam:Inventory.NeedName == "Rope"
        wait 5.9
        expect drawn contains "A rope"
        wait 0.2
        expect Cam:Inventory.selected == false
        tap gui 676 440
        expect Cam:Inventory.selected == true
        tap world 2 0
        expect Cam:Inventory.selected == false
        expect Cam:Inventory.NeedName == "Key"
    )");
}

TEST(ItemBar, ServesAUseOnceItIsShownEvenIfTheTappedObjectIsGone) {
    Room room;
    room.load("", "", kCarriesKeyAndRope);
    // removing is a request that waits while Showing is false and takes the selected Rope one
    // frame after the bar is back. The second request still means the second slot, which is gone
    // with one item left; it has to be dropped without taking the Key or staying pending.
    room.play(R"(
        tap gui 598 440
        set Cam:Inventory.Showing false
        set Cam:Inventory.removing true
        frames 2
        expect Cam:Inventory.item.count == 2
        set Cam:Inventory.Showing true
        frames 1
        expect Cam:Inventory.item.count == 1
        set Cam:Inventory.removing true             # its slot is no longer there
        frames 1
        expect Cam:Inventory.item[0].itemName == "Key"
        expect Cam:Inventory.removing == false
    )");
}

TEST(ItemBar, TakesAndLosesItemsByScript) {
    Room room;
    room.preferences.set("lang", "ch");
    room.load(R"(
        - {name: Start, components: {AddItemsAtStart: {ObjectName: Map, ItemDescription: fa, ItemDescriptionEng: en, cam: Cam}}}
        - {name: Thief, active: false, components: {RemoveLastItemOnEnable: {Cam: Cam}}})",
              "", kCarriesKeyAndRope);
    // Under ch the Map gets ItemDescription, not ItemDescriptionEng. An item[2] means at least
    // three items, yet the first activation leaves one, so it takes more than one. The second
    // activation finds a single item and has to end at zero.
    room.play(R"(
        expect Cam:Inventory.item[2].itemDesc == "fa"
        set Thief:active true
        expect Cam:Inventory.item.count == 1
        set Thief:active false
        set Thief:active true
        expect Cam:Inventory.item.count == 0
    )");
}

TEST(ItemBar, TakesABoundedNumberOfItemsFromScripts) {
    Room room;
    room.load("- {name: Giver, components: {AddItemOnEnable: {ObjectName: Rope, cam: Cam}}}");
    // The Giver is active from the start and gives one Rope on load, so 100 toggles make 101
    // attempts. The last one meets the limit, which gives a single warning.
    room.play(R"(
        repeat 100
            set Giver:active false
            set Giver:active true
        end
        expect Cam:Inventory.item.count == 100
    )");
    EXPECT_THAT(room.warnings, testing::ElementsAre(testing::HasSubstr(
                                   "Cam:Inventory: holds 100 items, its most, and takes no more")));
}

TEST(ItemBar, LosesItsNewestItemAsASceneStarts) {
    Room room;
    room.load("- {name: Thief, components: {RemoveLatItem: {}}}", "", kCarriesKeyAndRope);
    // The newest item is the last in the list, so the Rope goes and the Key stays.
    room.play("expect Cam:Inventory.item.count == 1\nexpect Cam:Inventory.item[0].itemName == \"Key\"");
}

}  // namespace
}  // namespace gloam
