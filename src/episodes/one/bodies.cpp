/*
 * Answers taps on bodies immediately, with no walk to them first, by starting a cutscene or
 * swapping objects.
 */
#include "episodes/one/bodies.h"

#include "core/idioms/hand_off.h"
#include "episodes/one/ways_on.h"

namespace gloam {

void ifTouchMeHurted::onTap() {
    // A refused tap leaves `once` unset, so he can try again from further left.
    if (once || Player->x() >= x() || !mainCamera()) return;
    TakeOver(mainCamera()).pauseOff().itemBarHidden().cameraOff();
    ObjectToActive->setActive(true);
    Cam2->object().setActive(true);
    once = true;
}

void KillHurted::onTap() {
    if (!Hurted || !Killed) return;
    Hurted->setActive(false);
    Killed->setActive(true);
}

void TouchDeadEnemy::onTap() {
    // Comes before the guard, so the code counts as found even when no shot can start.
    LastDoor->get<Open666>()->FoundPass = true;
    if (once || !mainCamera()) return;
    TakeOver(mainCamera()).pauseOff().itemBarHidden().cameraOff();
    Cam2->setActive(true);
    JinController->get<JinCheck>()->BoolOk = true;
    once = true;
}

}  // namespace gloam
