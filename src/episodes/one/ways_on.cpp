/*
 * Leads the player out of a scene or through a door. JinCheck polls from the start, while the two
 * doors act on a tap and then wait for him to arrive.
 */
#include "episodes/one/ways_on.h"

#include "core/idioms/hand_off.h"
#include "core/idioms/item_checks.h"
#include "core/idioms/staging.h"

namespace gloam {

Routine JinCheck::leaveWhenPassed() {
    while (true) {
        if (!once && BoolOk && Player->x() < x()) loadScene("Level02");
        co_await seconds(1);
    }
}

Routine Open666::openWhenReached() {
    // Read once per tap: a code found during the walk would not count until the next tap.
    if (!FoundPass) co_return;
    // Signed, so anywhere to its left will do.
    co_await until([this] { return Player->x() - x() < WalkUpCheck::kArmsLength; }, every(0.01f));
    if (mainCamera()) HudLayers(mainCamera()).runRemarks(false);
    loadScene("02.OpeningLastDoor");
}

Routine TouchGorzDoor::breakWhenReached() {
    if (once || !ItemUseTrigger::holds(MainCamera, "gorz")) co_return;
    // The mace is spent at the tap, before the player has reached the door.
    ItemUseTrigger::useUpForCutscene(MainCamera);

    co_await until([this] { return WalkUpCheck::atReachMoment(*Player); }, every(0.004f));
    TakeOver(MainCamera).cameraOff();
    DoorBroken->setActive(true);
    ObjectToActive->setActive(true);
    GorzUselless->setActive(true);
    Cam2->setActive(true);
    once = true;
    object().destroy(1);
}

}  // namespace gloam
