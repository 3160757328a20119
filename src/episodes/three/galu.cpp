/*
 * Arms the sword's trigger zone once Galu's dialogue has finished, and separately polls for the
 * player passing left with the sword to start the level fade.
 */
#include "episodes/three/galu.h"

#include "components/fades/level_exits.h"
#include "core/dialogue/dialogue.h"
#include "core/dialogue/dialogue_starters.h"
#include "core/idioms/hand_off.h"
#include "core/idioms/item_checks.h"
#include "core/objects/tappable.h"

namespace gloam {

Routine SwordSceneStarter::armAfterGalu() {
    co_await until([this] { return once || dialogueFinished(GaluDialog); }, every(1));
    if (!once) once = StartOk = true;
}

void SwordSceneStarter::onTriggerEnter(Object& other) {
    // An entry before the zone is armed is not remembered; the player has to enter again.
    if (!StartOk || !Player.is(other)) return;
    auto& remarks = get<ObjectSimple>()->objectDescription;
    // Calling front() on an empty list would be undefined, so the list is tested first.
    if (!remarks.empty()) remarks.front().itemDesc.clear();
    TakeOver(object()).dialogueOn();
    DialogAfter->get<ActiveDialogIfPass>()->setEnabled(true);
}

Routine GoFightWithGalu::leaveWithTheSword() {
    co_await until([this] { return once || bringsSwordPast(); }, every(0.01f));
    if (once) co_return;
    TakeOver(mainCamera()).remarkHidden();
    get<FadeOutGoLevel>()->setEnabled(true);
    once = true;
}

bool GoFightWithGalu::bringsSwordPast() const {
    return Player->x() < x() && mainCamera() && NewestItemCheck(mainCamera(), "DSword");
}

}  // namespace gloam
