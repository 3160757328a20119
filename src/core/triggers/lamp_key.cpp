/*
 * Works a lamp switch: a tap polls until the player has reached and faces it, then kelid toggles
 * the darkness. While once is false, other waiting routines that wake up end.
 */
#include "core/triggers/lamp_key.h"

#include "core/idioms/staging.h"

namespace gloam {

Routine LampKey::switchWhenReached() {
    while (once) {
        if (WalkUpCheck::reached(*Player, object()) && Facing::towards(*Player, object())) {
            start(kelid());
            co_return;
        }
        co_await seconds(0.1f);
    }
}

Routine LampKey::kelid() {
    if (LampIsOk) darken(!wait);
    audio().play("tvonoff");
    once = false;
    co_await seconds(0.1f);
    co_await until([this] { return !WalkUpCheck::atReachMoment(*Player); }, every(0.1f));
    once = true;
}

void LampKey::darken(bool dark) {
    wait = dark;
    // Lamps are left as they are if Darkness already agrees; wait is updated regardless.
    if (Darkness->active() == dark) return;
    Darkness->setActive(dark);
    LampLight->setActive(!dark);
    if (LampLight2) LampLight2->setActive(!dark);
}

}  // namespace gloam
