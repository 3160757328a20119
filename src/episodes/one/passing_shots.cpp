/*
 * Starts cutscenes from routines that poll the player's position, at intervals from 0.01 to 2
 * seconds. Each shot takes over the main camera, which is why the waits also require one to exist.
 * The armed headache needs two scripts: headacheActivator sets `BoolOk` on HeadacheLevel1, which
 * then strikes when the player is to its right.
 */
#include "episodes/one/passing_shots.h"

#include "core/idioms/hand_off.h"

namespace gloam {

Routine LeveLcontroller1::revealOnReturn() {
    constexpr float kFarEnd = 15;
    constexpr float kNearEnd = -1;
    Player = world().find("Player");

    // He has to be beyond 15 when a check falls due, and then below -1 for the reveal. A
    // `chekedDoor1` already set skips the first leg.
    co_await until([this] { return chekedDoor1 || Player->x() > kFarEnd; }, every(1));
    chekedDoor1 = true;

    co_await until([this] { return !BloodyStonebul && Player->x() < kNearEnd && mainCamera(); }, every(0.5f));
    if (const auto wire = world().find("WireDanger")) wire->destroy();
    BloodyStone->setActive(true);
    Card->setActive(true);
    BloodyStonebul = true;
    TakeOver(mainCamera()).pauseOff().itemBarHidden().cameraOff();
    Cam2->setActive(true);
}

Routine headacheActivator::armWhenPassed() {
    co_await until([this] { return Player->x() < x(); }, every(2));
    HeadAcheObj->get<HeadacheLevel1>()->BoolOk = true;
    object().destroy(1);
}

Routine HeadacheLevel1::strikeWhenPassed() {
    co_await until([this] { return !once && BoolOk && Player->x() > x() && mainCamera(); }, every(1));
    TakeOver(mainCamera()).pauseOff().itemBarHidden().cameraOff();
    ObjectToActive->setActive(true);
    Cam2->setActive(true);
    once = true;
    object().destroy();
}

Routine HeadAche::strikeWhenPassed() {
    constexpr int kHeadacheClip = 1;
    constexpr float kCloseUp = 1;

    co_await until([this] { return !once && Player->x() > x() && mainCamera(); }, every(0.01f));
    Player->get<Animator>()->setInt("CutAnim", kHeadacheClip);
    TakeOver(Player).clip(kHeadacheClip);
    // The zoom is set while the main camera is still in charge, before cameraOff().
    mainCamera()->size = kCloseUp;
    TakeOver(mainCamera()).hudOff().cameraOff();
    activate(ObjectToActive);
    Cam2->setActive(true);
    once = true;
    object().destroy();
}

}  // namespace gloam
