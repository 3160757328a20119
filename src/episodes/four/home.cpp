/*
 * Gates the way out of the home by a tally that tasks raise as they are disabled, and which a
 * routine polls before it opens the exit.
 */
#include "episodes/four/home.h"

#include "components/fades/level_exits.h"
#include "core/idioms/count_up.h"
#include "core/idioms/hand_off.h"
#include "core/idioms/staging.h"

namespace gloam {

void CheckLister::onDisable() {
    if (!OutChecker) return;
    countUp(OutChecker->get<OutOfHome>()->CheckList);
}

Routine OutOfHome::letOutWhenDone() {
    co_await until([this] { return CheckList >= MaxItems; }, every(0.5f));
    co_await seconds(1);
    ObjToActive->setActive(true);
    once = false;
    co_await seconds(0.5f);

    // The exit fires only once the player's x is below this object's own.
    co_await until([this] { return Player->x() < x(); }, every(0.5f));
    if (mainCamera()) TakeOver(mainCamera()).remarkHidden();
    get<FadeOutGoLevel>()->setEnabled(true);
    once = true;
}

void SecretPc::onTap() {
    constexpr int kAwakePose = 2;
    if (once) return;
    setPose(&object(), kAwakePose);
    once = true;
}

}  // namespace gloam
