/*
 * Carries out the use of an item on a place. A tap starts a routine that polls every hundredth of
 * a second until the player is close enough, then spends the item if one is needed, switches the
 * room's objects and may destroy its own. Where a shot follows, once is set before the next wait,
 * so that routines left over from other taps find awaitsUse false and give up.
 */
#include "core/triggers/item_use.h"

#include "core/idioms/hand_off.h"
#include "core/idioms/item_checks.h"
#include "core/idioms/staging.h"
#include "core/triggers/lamp_key.h"

namespace gloam {

void ItemUsePlace::switchObjects() const {
    activate(ObjToActive);
    deactivate(ObjToDeactive);
}

void ItemUsePlace::destroyIfSpent() const {
    if (SelfDestroy) object().destroy();
}

Routine ifTouchObject::useWhenReached() {
    const Ref<Object> camera = mainCamera();
    if (!camera) co_return;
    while (true) {
        // When lastPressed says no, the routine ends; an item that is merely not held keeps it
        // polling.
        if (NeedAnything && !ItemUseTrigger::lastPressed(camera, ObjNeedName)) co_return;
        const bool equipped = !NeedAnything || ItemUseTrigger::holds(camera, ObjNeedName);
        if (equipped && WalkUpCheck::near(*Player, object())) break;
        co_await seconds(0.01f);
    }
    if (NeedAnything) ItemUseTrigger::useUp(camera);
    TakeOver(camera).pauseOff();
    HudLayers(camera).runRemarks(false);
    switchObjects();
    enable(CamToActive);
    destroyIfSpent();
}

bool ItemUseWithShot::awaitsUse() const {
    return MainCamera && !once && ItemUseTrigger::holds(MainCamera, ObjNeedName);
}

Routine ifTouchLCD::useWhenReached() {
    co_await until([this] { return !awaitsUse() || WalkUpCheck::reached(*Player, object()); }, every(0.01f));
    // The wait also ends when the use has become impossible, so arrival alone must not be assumed
    // here.
    if (!awaitsUse()) co_return;
    if (const auto lamp = get<LampKey>()) lamp->LampIsOk = false;
    ItemUseTrigger::useUpForCutscene(MainCamera);
    once = true;
    activate(CamToActive);
    co_await seconds(0.5f);
    switchObjects();
    destroyIfSpent();
}

Routine PickIdCard::useWhenReached() {
    static constexpr float kReach = 0.9f;
    co_await until([this] { return !awaitsUse() || WalkUpCheck::near(*Player, object(), kReach); },
                   every(0.01f));
    if (!awaitsUse()) co_return;
    ItemUseTrigger::useUpForCutscene(MainCamera);
    once = true;
    activate(CamToActive);
    switchObjects();
    co_await seconds(0.5f);
    destroyIfSpent();
    // This matters when SelfDestroy is off: the place can then be used again.
    once = false;
}

}  // namespace gloam
