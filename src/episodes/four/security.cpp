/*
 * Watches for the theft of the obelisk and screens the player at the exit gate. FirstCamera ends
 * its watch after one arrest, or sooner if the obelisk goes or DisableCameras removes the
 * component. Gate works in two stages: it screens until `once` is set, then waits for the player
 * to get clear before changing the guards.
 */
#include "episodes/four/security.h"

#include "core/idioms/hand_off.h"
#include "core/idioms/staging.h"
#include "core/player/point_go.h"

namespace gloam {

Routine FirstCamera::watch() {
    // The order matters: seesTheft() dereferences the obelisk, so its absence has to be tested
    // first.
    co_await until([this] { return once || !Obelisk || seesTheft(); }, every(0.2f));
    if (!once && Obelisk) arrest();
    once = true;
}

bool FirstCamera::seesTheft() const {
    constexpr float kObeliskRange = 1;
    constexpr float kPostX = -5.266f;  // the policeman's
    // With a range of 2, the policeman counts as at his post between about -7.27 and -3.27.
    constexpr float kPostRange = 2;
    return WalkUpCheck::near(*Player, *Obelisk, kObeliskRange) &&
           (CheckVase || std::abs(Police1->x() - kPostX) < kPostRange) && Player->get<PointGo2>()->AnimBool;
}

void FirstCamera::arrest() const {
    constexpr int kCaughtPose = 102;
    constexpr float kCaughtX = -4.966f;
    TakeOver(Player).walkLockOn().pose(kCaughtPose);
    Player->setX(kCaughtX);
    Player->setScaleX(-Facing::kPlayerScale);
    Cinema->setActive(true);
}

void DisableCameras::onEnable() {
    if (const auto watcher = Cam1->get<FirstCamera>()) watcher->remove();
    Cam2->get<ClipPlayer>()->play("SecurityCamera2-2");
}

Routine Gate::guardExit() {
    constexpr float kClearOfGuard = -4.5f;
    while (!once) {
        screenPlayer();
        co_await seconds(0.1f);
    }

    // If `once` is already set at creation, the screening is skipped and the routine starts with
    // this wait.
    co_await until([this] { return Player->x() < kClearOfGuard; }, every(0.1f));
    get<ClipPlayer>()->play("AlarmDisable");
    Guard->setActive(false);
    Guard2->setActive(true);
    once = false;
}

void Gate::screenPlayer() {
    ClipPlayer& alarm = *get<ClipPlayer>();
    if (Player->x() > x()) alarm.play("AlarmDisable");
    if (Player->x() >= x()) return;

    // Only two combinations act: basket present and not filled, or basket gone and filled. The
    // other two leave the alarm as it was.
    const bool filled = BasketFull && BasketFull->active();
    if (Basket && !filled) alarm.play("AlarmOn");
    if (!Basket && filled) {
        TakeOver(Guard).colliderOff();
        alarm.play("AlarmOff");
        once = true;
    }
}

}  // namespace gloam
