/*
 * Two routines poll the player's x and work on the same FlashLight. Jumper2 plays its encounter as
 * a fixed sequence: the monster appears, talks while the torch button is dead, vanishes when the
 * torch is off, and the camera is handed back when it is on again. Jumpper puts the torch out by
 * writing TorchIsOn itself.
 */
#include "mechanics/chasers/dark_corridor.h"

#include "core/dialogue/dialogue.h"
#include "core/idioms/hand_off.h"
#include "mechanics/abilities/flash_light.h"

namespace gloam {
namespace {

constexpr float kMonsterX = -53.52128f;
constexpr float kCloseUpX = -52.73f;
constexpr float kCloseUpSize = 1.2f;

}  // namespace

Routine Jumper2::haunt() {
    constexpr every poll(0.05f);
    const auto torch = Player->get<FlashLight>();

    co_await until([this] { return Player->x() > kMonsterX; }, poll);
    appear();
    torch->ButtonNotWorking = true;
    once = true;
    co_await seconds(poll.seconds());

    co_await until([this] { return dialogueFinished(Monster); }, poll);
    // The waits below are for the player to work the torch, which he cannot do while the button is
    // dead.
    torch->ButtonNotWorking = false;
    once = false;
    co_await seconds(poll.seconds());

    co_await until([&] { return !torch->TorchIsOn; }, poll);
    deactivate(Monster);
    once = true;
    co_await seconds(poll.seconds());

    // It is the torch, coming on again in the dark, that lets him walk.
    co_await until([&] { return torch->TorchIsOn; }, poll);
    if (const auto camera = mainCamera()) HandBack(camera).itemBarShown().pauseOn().followOn();
    once = false;
}

void Jumper2::appear() {
    activate(Monster);
    audio().play("monster2");
    TakeOver(Player).walkLockOn();
    if (const auto camera = mainCamera()) {
        TakeOver(camera).itemBarHidden().pauseOff().followOff();
        camera->object().setY(0);
        camera->object().setX(kCloseUpX);
        camera->size = kCloseUpSize;
    }
}

Routine Jumpper::drainTorch() {
    while (Player->x() < x()) {
        killTorch();
        co_await seconds(random().range(0.1f, 0.3f));
    }
    once = true;
    // Leaving the stretch on either side ends the routine for good, and walking back does not
    // start it again.
    while (Player->x() > x() && Player->x() < kMonsterX && !(MonsterGirl && MonsterGirl->active())) {
        killTorch();
        co_await seconds(static_cast<float>(random().whole(4, 12)));
    }
    once = false;
}

void Jumpper::killTorch() {
    const auto torch = Player->get<FlashLight>();
    // The first call sounds even with the torch already off. Later ones sound only if it was on,
    // which keeps the quick repeats on the left silent.
    if (torch->TorchIsOn || !once2) audio().play("torchdown");
    torch->TorchIsOn = false;
    once2 = true;
}

}  // namespace gloam
