/*
 * Runs a power cut, a torch scare and the return of the light as routines that poll the player's
 * state. In the door's script, haunt() is started once and carries the sequence through, while
 * each tap starts a short routine that can only bring the cut forward. The two meet in `once` and
 * `powerIsCut_`. ElecBack shares just the player's FlashLight with them.
 */
#include "episodes/four/power_cut.h"

#include "core/dialogue/dialogue.h"
#include "core/idioms/hand_off.h"
#include "core/idioms/staging.h"
#include "mechanics/abilities/flash_light.h"

namespace gloam {

// A tap that has cut the power shows here as `once`. Otherwise walking more than an arm's length
// to the right of the door does it.
Routine IfTouchDoorElecDown::haunt() {
    co_await until([this] { return once || Player->x() > x() + WalkUpCheck::kArmsLength; }, every(0.1f));
    powerIsCut_ = true;
    if (!once) {
        cutPower();
        co_await seconds(0.1f);
    }

    // A torch still lit after a walk-past cut brings the monster at the next check, as only the
    // tapped cut switches it off.
    co_await until([this] { return Player->get<FlashLight>()->TorchIsOn; }, every(0.1f));
    showMonster();
    once = false;
    co_await seconds(0.1f);

    // The camera is part of the condition because dismissMonster() hands control back to it.
    co_await until([this] { return dialogueFinished(ScaryGirl) && mainCamera(); }, every(0.1f));
    dismissMonster();
    co_await seconds(1);
    Player->get<FlashLight>()->ButtonNotWorking = false;
    once = true;
}

Routine IfTouchDoorElecDown::cutPowerWhenReached() {
    // `once` is false during the scare, so `powerIsCut_` is what keeps a tap made then from
    // cutting the power again.
    const auto tooLate = [this] { return once || powerIsCut_; };
    co_await until([&] { return tooLate() || WalkUpCheck::reached(*Player, object()); }, every(0.1f));
    if (tooLate()) co_return;
    cutPower();
    Player->get<FlashLight>()->TorchIsOn = false;
}

void IfTouchDoorElecDown::cutPower() {
    if (mainCamera()) TakeOver(mainCamera()).itemBarHidden().pauseOff();
    Player->get<FlashLight>()->IsItDark = true;
    audio().play("powerdown");
    once = true;
}

void IfTouchDoorElecDown::showMonster() {
    constexpr float kCloseUp = 1.2f;
    constexpr float kMonsterGap = 0.75f;
    if (const auto camera = mainCamera()) {
        TakeOver(camera).followOff();
        camera->object().setY(0);
        camera->size = kCloseUp;
    }
    Monster->setX(Player->x() + kMonsterGap);
    Player->get<FlashLight>()->ButtonNotWorking = true;
    Monster->setActive(true);
    audio().play("scarygirl");
}

void IfTouchDoorElecDown::dismissMonster() {
    Player->get<FlashLight>()->TorchIsOn = false;
    HandBack(mainCamera()).followOn().itemBarShown().pauseOn();
    Monster->setActive(false);
    audio().play("torchdown");
}

Routine ElecBack::restoreWhenPassed() {
    co_await until([this] { return once || Player->x() > x(); }, every(0.5f));
    // If `once` was already set, the routine ends without touching torch or light.
    if (once) co_return;
    FlashLight& torch = *Player->get<FlashLight>();
    torch.IsItDark = false;
    torch.TorchIsOn = false;
    audio().play("powerback");
    Lightt->setActive(true);
    once = true;
}

}  // namespace gloam
