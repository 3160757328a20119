/*
 * Opens the ways out of the house and loads the scenes beyond. Taps start routines that poll the
 * player's distance, except that a knife only adds to the count on its Checker. The Checker's own
 * routine, running since creation, watches that count and opens the door.
 */
#include "episodes/two/house_doors.h"

#include "core/idioms/count_up.h"
#include "core/idioms/hand_off.h"
#include "core/idioms/staging.h"
#include "core/objects/tappable.h"

namespace gloam {

Routine ifTouchHomeDoor::openWhenReached() {
    if (!FoundKey) co_return;
    while (true) {
        if (Player->x() - x() < WalkUpCheck::kArmsLength) {  // so anywhere to its left will do
            if (mainCamera()) TakeOver(mainCamera()).remarkHidden();
            disable(get<ObjectSimple>());
            HomeDoorOpen->setActive(true);
            object().destroy(0.5f);
        }
        co_await seconds(0.01f);
    }
}

void ifTouchKnife::onTap() {
    if (once) return;
    countUp(Checker->get<ifTouchJinDead>()->Checkeds);
    once = true;
}

Routine ifTouchJinDead::openAfterBothKnives() {
    // The count is read every two seconds, so the door may open that much later than the second
    // tap.
    co_await until([this] { return !once || Checkeds == 2; }, every(2));
    if (!once) co_return;
    HomeDoor->setActive(false);
    HomeDoorOpen->setActive(true);
    Spark133->setActive(true);
    once = false;
}

Routine ifTouch133::leaveWhenReached() {
    co_await until([this] { return WalkUpCheck::reached(*Player, object()); }, every(0.01f));
    loadScene("Episode02-2");
}

void Camera133End::onCreate() {
    TakeOver(MainCamera).itemBarHidden();
}

void Camera133End::onFrame() {
    constexpr float kZoomedIn = 0.7f;
    // The camera's size decides, not a timer: 0.7 is still too wide, 0.69 loads the scene.
    if (get<Camera>()->size < kZoomedIn) loadScene(SceneToLoad);
}

}  // namespace gloam
