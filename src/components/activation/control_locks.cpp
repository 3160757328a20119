#include "components/activation/control_locks.h"

#include "core/idioms/hand_off.h"

namespace gloam {

void DisablePauseMenu::onEnable() {
    // While the scene is still waking there may be no main camera yet; the start step then does it.
    if (mainCamera()) onStart();
}

void DisablePauseMenu::onStart() {
    TakeOver(mainCamera()).itemBarHidden().pauseOff();
}

void DisableWalk::onEnable() {
    TakeOver(Player).walkLockOn();
}

void DisableWalk::onDisable() {
    if (Player) HandBack(Player).walkLockOff();
}

void TypeDisable::onStart() {
    if (const auto camera = mainCamera()) TakeOver(camera).remarkHidden();
}

}  // namespace gloam
