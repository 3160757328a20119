/*
 * Plays scripts against the first episode's components, where events depend on what the player did
 * earlier: where he has been, what he has examined or which item he has selected. Each script
 * first tries the event too soon and checks that nothing came of it, then meets the condition and
 * waits for the result within a time limit. Tests with several cases build a new Room for each, so
 * nothing carries over.
 */
#include "support/room.h"

namespace gloam {
namespace {

TEST(EpisodeOne, TheStoneAppearsOnlyOnTheWayBackFromTheFarEnd) {
    Room room;
    room.load(R"(
        - {name: Story, components: {LeveLcontroller1: {BloodyStone: Stone, Card: Card, Cam2: Shot}}}
        - {name: WireDanger}
        - {name: Stone, active: false}
        - {name: Card, active: false}
        - {name: Shot, active: false})");
    // Both visits before the return must leave Stone hidden, so the same x of -2 counts only after
    // 16 has been reached. WireDanger is not given to Story in a field, so its name in the scene
    // matters.
    room.play(R"(
        set Player:x -2
        wait 2
        set Player:x 16
        wait 2
        expect Stone:active == false
        set Player:x -2
        until Shot:active == true within 0.6
        expect Stone:active == true
        expect WireDanger:exists == false
    )");
}

TEST(EpisodeOne, TheHeadacheStrikesOnlyOnceArmedAndNotDuringAnotherShot) {
    Room room;
    room.load(R"(
        - {name: Trip, position: [-3, 0], components: {headacheActivator: {Player: Player, HeadAcheObj: Ache}}}
        - name: Ache
          position: [-1, 0]
          components: {HeadacheLevel1: {Player: Player, Cam2: Shot, ObjectToActive: Shot}}
        - {name: Shot, active: false})");
    // Passing -3 arms the headache and uses up Trip. The main camera is switched off before the
    // player crosses Ache at -1, standing in for another shot; the headache is put off, not lost,
    // and strikes once the camera is back.
    room.play(R"(
        wait 3
        set Player:x -4
        until Trip:exists == false within 3.1
        expect Shot:active == false
        set Cam:Camera.enabled false
        set Player:x 0
        wait 2
        expect Shot:active == false
        set Cam:Camera.enabled true
        until Shot:active == true within 1.1
        expect Cam:Camera.enabled == false
    )");
}

TEST(EpisodeOne, BothExitsStayShutUntilTheDeadEnemyIsExamined) {
    const struct {
        std::string leave, scene;
    } exits[] = {{"tap Door", "02.OpeningLastDoor"}, {"set Player:x -4", "Level02"}};
    for (const auto& [leave, scene] : exits) {
        SCOPED_TRACE(scene);
        Room room;
        // The target scene has to exist before the exit can lead to it.
        room.writeScene(scene);
        room.load(R"(
            - name: Enemy
              position: [2, 0]
              components:
                BoxCollider: {trigger: true}
                TouchDeadEnemy: {LastDoor: Door, JinController: WayBack, Cam2: Shot}
            - {name: Door, position: [5, 0], components: {BoxCollider: {trigger: true}, Open666: {Player: Player}}}
            - {name: WayBack, position: [-3, 0], components: {JinCheck: {Player: Player}}}
            - {name: Shot, active: false})",
                  "components: {PointGo2: {DisableWalking: true}}");
        // The way out is tried twice, before and after the examination, and the scene check in
        // between covers the first try. A shot switches the main camera off, so finding it still
        // on after the second tap proves there was no second shot. Going back to 0 makes the later
        // move to -4 a new one.
        room.play(fmt::format(R"(
            {0}
            wait 2
            set Player:x 0
            tap Enemy
            set Cam:Camera.enabled true     # as the shot would
            wait 2
            tap Enemy                       # no second shot
            expect Cam:Camera.enabled == true
            expect scene == "Test"
            {0}
            until scene == "{1}" within 1.1
        )",
                              leave, scene));
    }
}

TEST(EpisodeOne, OnlyTheSelectedMaceBreaksTheDoor) {
    Room room;
    room.load(R"(
        - name: Door
          position: [3, 0]
          components:
            BoxCollider: {trigger: true}
            ObjectSimple: {}
            TouchGorzDoor: {MainCamera: Cam, Player: Player, DoorBroken: Broken, Cam2: Shot,
                            ObjectToActive: Shot, GorzUselless: Shot}
        - {name: Broken, active: false}
        - {name: Shot, active: false})",
              "", "components: {Inventory: {NeedName: gorz, item: [{itemName: gorz, itemDesc: Mace}]}}");
    // Carrying the mace is not enough, so the first tap must leave the door whole for five
    // seconds. After it is selected, the item is used up first and the door breaks later, which is
    // why Broken is still inactive when the inventory is already empty.
    room.play(R"(
        tap Door
        wait 5
        expect Broken:active == false
        set Player:x 0
        tap gui 676 440                     # the mace
        wait 0.3
        tap Door
        until Cam:Inventory.item.count == 0 within 1
        expect Broken:active == false
        until Broken:active == true within 5
    )");
}

}  // namespace
}  // namespace gloam
