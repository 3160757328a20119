/*
 * Handles two taps: a door that waits for the player to arrive with an item before it spends the
 * item and opens, and a character whose first tap starts a dialogue.
 */
#include "episodes/three/taps.h"

#include "cinematics/timelines/cut_scenes.h"
#include "components/activation/switches.h"
#include "core/idioms/hand_off.h"
#include "core/idioms/item_checks.h"
#include "core/idioms/staging.h"

namespace gloam {

Routine ifTouchDoorTopLayer::unlockWhenReached() {
    while (!once && MainCamera && ItemUseTrigger::holds(MainCamera, ObjNeedName)) {
        if (WalkUpCheck::reached(*Player, object())) {
            ItemUseTrigger::useUpForCutscene(MainCamera);
            once = true;
        }
        co_await seconds(0.01f);
    }
    // The loop also ends when the item is no longer held, and then the door must stay shut.
    if (once) open();
}

void ifTouchDoorTopLayer::open() {
    enable(CamToActive);
    get<CutSceneObject>()->setEnabled(true);
    get<AudioSource>()->setEnabled(true);
    get<AnimActiveDeactive>()->setEnabled(true);
    TakeOver(object()).colliderOff();
    once = false;
}

void LiliFuckingCode::onTap() {
    if (once) return;
    TakeOver(object()).dialogueOn();
    FlareObject->setActive(true);
    once = true;
}

}  // namespace gloam
