/*
 * Takes controls away, and in one case returns them, as the components are enabled, disabled or
 * started.
 */
#include "components/activation/control_locks.h"

#include "core/idioms/hand_off.h"

namespace gloam {

void DisablePauseMenu::onEnable() {
    TakeOver(mainCamera()).itemBarHidden().pauseOff();
}

void DisableWalk::onEnable() {
    TakeOver(Player).walkLockOn();
}

void DisableWalk::onDisable() {
    // Without a Player there is no lock to return.
    if (Player) HandBack(Player).walkLockOff();
}

void TypeDisable::onStart() {
    if (const auto camera = mainCamera()) TakeOver(camera).remarkHidden();
}

}  // namespace gloam
