/*
 * Runs the lab's puzzles as routines that poll the scene. One chain takes the fuse out, puts it
 * back and then starts the laser. The pump key has a loop for its lamp and another for presses;
 * they share PompHasPower, which PompFuse sets, and both end when a press succeeds and clears
 * once.
 */
#include "episodes/four/lab.h"

#include "core/idioms/staging.h"
#include "mechanics/abilities/flash_light.h"

namespace gloam {
namespace {

constexpr float kLabPoll = 0.3f;

// A capsule that has been picked up is gone.
bool isThere(const Ref<Object>& capsule) {
    return capsule && capsule->active();
}

}  // namespace

Routine ElectricityControl::runLab() {
    // If once is already true, the darkening is skipped and the chain begins at the wait for the
    // fuse's return.
    if (!once) co_await darkenWhenFuseTaken();
    co_await lightWhenFuseBack();
    co_await startLaserWhenFilled();
}

Routine ElectricityControl::darkenWhenFuseTaken() {
    constexpr float kFusePoll = 0.25f;
    co_await until([this] { return !LabFuse; }, every(kFusePoll));
    audio().play("powerdown");
    Player->get<FlashLight>()->IsItDark = true;
    deactivate(ObjToActive);
    once = true;
    co_await seconds(kFusePoll);
}

Routine ElectricityControl::lightWhenFuseBack() {
    co_await until([this] { return FuseFake->active(); }, every(kLabPoll));
    audio().play("tvonoff");
    Player->get<FlashLight>()->IsItDark = false;
    activate(ObjToActive);
    once = false;
    co_await seconds(kLabPoll);
}

Routine ElectricityControl::startLaserWhenFilled() {
    constexpr float kLeftMark = 0.5f;
    constexpr float kRightMark = 1.3f;

    // Capsules filled in the dark count once he is left of the right mark; later ones, right of the left.
    co_await until([this] { return !capsulesFull() || Player->x() < kRightMark; }, every(kLabPoll));
    if (capsulesFull()) startLaser();
    once = true;
    co_await seconds(kLabPoll);

    co_await until([this] { return capsulesFull() && Player->x() > kLeftMark; }, every(kLabPoll));
    startLaser();
    once = false;
}

bool ElectricityControl::capsulesFull() const {
    return isThere(CapsFull1) && isThere(CapsFull2);
}

void ElectricityControl::startLaser() const {
    ArashBefore->setActive(false);
    ArashLaser->setActive(true);
}

void PompFuse::onEnable() {
    Pomp->get<PompKey>()->PompHasPower = true;
}

Routine PompKey::showPower() {
    while (once) {
        // once2 holds the lamp's state inverted. If it is false without power, the lamp counts as
        // lit: it beeps, LampOff shows and once2 turns true, so the next turn changes nothing.
        const bool lampIsOn = !once2;
        if (lampIsOn != PompHasPower) {
            audio().play("LampBeep");
            LampOff->setActive(!PompHasPower);
            LampOn->setActive(PompHasPower);
            once2 = !PompHasPower;
        }
        co_await seconds(1.5f);
    }
}

Routine PompKey::pressWhenReached() {
    while (once) {
        if (PushKeyAbility && WalkUpCheck::reached(*Player, object()) && Facing::towards(*Player, object())) {
            // Cleared before the press, so one grant of the ability gives one press, even a failed
            // one.
            PushKeyAbility = false;
            kelid();
        }
        co_await seconds(0.1f);
    }
}

void PompKey::kelid() {
    if (PompHasPower && isThere(EmptyCaps1) && isThere(EmptyCaps2)) {
        Pomp->setActive(true);
        once = false;
    } else {
        // once stays true here, so both loops go on and the key can be tried again.
        get<ClipPlayer>()->play(AnimName);
    }
}

}  // namespace gloam
