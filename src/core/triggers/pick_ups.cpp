/*
 * Plays out three ways of picking up an item. Each routine waits for its moment, plays a sound,
 * gives the item to the inventory on a camera and in the end destroys its object. Further taps
 * start further routines on the same object, so flags keep the item from being given twice.
 */
#include "core/triggers/pick_ups.h"

#include "core/camera/fade_control.h"
#include "core/idioms/hand_off.h"
#include "core/idioms/staging.h"
#include "core/inventory/inventory.h"

namespace gloam {

void ScriptedPickUp::giveTo(const Ref<Camera>& camera, const std::string& name) const {
    camera->get<Inventory>()->give(name, icon, ItemDescription, ItemDescriptionEng);
}

bool ScriptedPickUp::fadeStep() const {
    float& alpha = get<Sprite>()->color.a;
    // Alpha falls by 3 a second, so an opaque sprite is gone after about a third of a second.
    alpha -= 3 * frameTime();
    return alpha < 0;
}

Routine PickObjTouch::pickUp() {
    co_await seconds(WaitBeforePick);
    // A routine from a second tap skips the giving and only joins in the fade.
    if (once) {
        giveTo(cam, object().name());
        audio().play(AudioPick);
        once = false;
        co_await seconds(0.1f);
    }
    while (!fadeStep()) co_await seconds(0.01f);
    object().destroy();
}

Routine ifTouchFridge::pickUp() {
    co_await until([this] { return once || WalkUpCheck::near(*Player, object()); }, every(0.1f));
    if (!once) {
        mainCamera()->get<FadeControl>()->cutFor(*this);
        TakeOver(Cam2).remarkHidden();
        audio().play(AudioPick);
        once = true;
        co_await seconds(1);
        giveTo(Cam2, object().name());
        co_await seconds(0.1f);
    }
    // The object lingers unseen, because the fade through black is a routine of its own and must finish.
    for (bool doomed = false;;) {
        HandBack(Cam2).remarkShown();
        // The exchange lets destroy be called a single time, although fadeStep stays true in the
        // later rounds.
        if (fadeStep() && !std::exchange(doomed, true)) object().destroy(3);
        co_await seconds(0.01f);
    }
}

Routine ifTouchLily::pickUp() {
    while (true) {
        if (!once) co_return;
        if (WalkUpCheck::near(*Player, object())) TakeOver(MainCam).remarkHidden();
        if (WalkUpCheck::reached(*Player, object())) break;
        co_await seconds(0.1f);
    }
    audio().play("pickup");
    disable(get<Sprite>());
    // once stays true during the waits below, so another tap can get this far; once2 stops it from
    // giving the item again.
    if (!std::exchange(once2, true)) giveTo(MainCam, ObjectName);
    co_await seconds(1);
    activate(SecondCam);
    co_await seconds(0.5f);
    object().destroy();
    once = false;
}

}  // namespace gloam
