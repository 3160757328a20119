/*
 * Drives the guards and the traps around them. Routines poll the basket, vase, brick or dialogue a
 * few times a second and record the stage in the once flags, while onFrame does the walking and
 * running that those flags allow. Catching the player, or the fall of the vase, locks his walking
 * or activates a cutscene, depending on the guard.
 */
#include "mechanics/guards/guards.h"

#include "core/dialogue/dialogue.h"
#include "core/idioms/hand_off.h"
#include "core/idioms/staging.h"
#include "core/inventory/inventory.h"
#include "core/triggers/walk_up_triggers.h"
#include "mechanics/guards/countdowns.h"

namespace gloam {

namespace {

constexpr int kIdlePose = 0, kTalkingPose = 1, kAlertedPose = 3, kWalkingPose = 4, kChasingPose = 5;
constexpr int kPlayerStartledPose = 102;

constexpr float kLeft = -1, kRight = 1;
constexpr float kGuardScale = 0.1115915f;
constexpr float kGuardReach = 1;
constexpr float kRunSpeed = 4;
constexpr float kPatrolLeftEnd = -24, kPatrolRightEnd = -4;
constexpr float kBesideTheVase = -25.23f;

void face(Object& guard, float side) {
    guard.setScaleX(side * kGuardScale);
}

void stride(Object& guard, int pose, float side, float distance) {
    setPose(guard, pose);
    face(guard, side);
    guard.move(side * distance, 0);
}

// Guards chase from the right.
bool hasCaughtUp(const Object& guard, const Object& player) {
    // With the player at 3, a guard coming from the right has caught him at 4 or less.
    return guard.x() <= player.x() + kGuardReach;
}

bool hasFallen(const Ref<Object>& vase) {
    return vase->get<IfTouchPlayAnimation>()->EndAnimBool;
}

}  // namespace

Routine Guard1::challenge() {
    // The flag serves two stages: this loop runs until stopPlayer sets it, the next until the
    // speech is over and clears it.
    while (!once) {
        if (Player->x() < x() + kGuardReach) {
            // A destroyed Basket tests false. If it still lies there while the full one is active,
            // or if both are missing, neither speech fits and he keeps waiting.
            const bool filled = BasketFull && BasketFull->active();
            if (Basket && !filled) stopPlayer(object());
            if (!Basket && filled) stopPlayer(Body);
        }
        co_await seconds(0.1f);
    }
    while (once) {
        // Either object may have carried the speech, so both are asked before the player may walk
        // again.
        if (dialogueFinished(object()) || dialogueFinished(Body)) {
            HandBack(Player).walkLockOff();
            once = false;
        }
        co_await seconds(0.1f);
    }
    setPose(object(), kIdlePose);
    once = true;
}

void Guard1::stopPlayer(Ref<Object> speaker) {
    TakeOver(speaker).dialogueOn();
    setPose(object(), kTalkingPose);
    TakeOver(Player).walkLockOn();
    once = true;
}

void GuardFloor1::onFrame() {
    // The routine only raises once4; the running is done here, so its distance follows the frame
    // time.
    if (once4) object().move(-kRunSpeed * frameTime(), 0);
    if (!hasFallen(Vase)) patrol();
}

void GuardFloor1::patrol() {
    if (x() <= kPatrolLeftEnd) once3 = true;
    // The order of these tests allows one stride a frame at most. At the left end he turns and
    // strides right at once; at the right end he stands for one frame, because the left stride was
    // tested before once3 was cleared.
    if (!once3) stride(object(), kWalkingPose, kLeft, WalkSpeed * frameTime());
    if (x() >= kPatrolRightEnd) once3 = false;
    if (once3) stride(object(), kWalkingPose, kRight, WalkSpeed * frameTime());
}

Routine GuardFloor1::listenAndChase() {
    while (!once) {
        if (hasFallen(Vase)) {
            setPose(object(), kAlertedPose);
            face(object(), kLeft);
            once = true;
        }
        co_await seconds(0.1f);
    }
    // Reached only after the vase has fallen, which has also ended the patrol, so the two
    // movements do not compete.
    while (!hasCaughtUp(object(), *Player)) {
        face(object(), kLeft);
        once4 = true;
        co_await seconds(0.01f);
    }
    seize();
}

void GuardFloor1::seize() {
    // Stops the run in onFrame before the guard is hidden and, half a second later, destroyed.
    once4 = false;
    if (Cam) Cam->get<Inventory>()->removeNewest();
    activate(Cinema);
    object().setActive(false);
    object().destroy(0.5f);
    once = false;
}

Routine GuardFloor2::watchBrick() {
    // A Brick that is gone tests false. Once the countdown has finished, taking it no longer
    // starts a chase.
    const auto tooEarly = [this] { return !Timer->get<AlisterCounter>()->TimeFinished && !Brick; };
    co_await until([&] { return once || tooEarly(); }, every(0.2f));
    // If once was already set from elsewhere, the chase is on and the player's walking is not
    // locked here.
    if (!std::exchange(once, true)) TakeOver(Player).walkLockOn();
}

void GuardFloor2::onFrame() {
    if (!once) return;
    if (hasCaughtUp(object(), *Player)) {
        activate(Cinema);
        // Ends the chase, so the cutscene is activated once; watchBrick has finished by then and
        // will not set it again.
        once = false;
    } else {
        stride(object(), kChasingPose, kLeft, Speed * frameTime());
    }
}

Routine WeSeeYou::watchVase() {
    // The vase is not asked until CheckVase arms the trap.
    co_await until([this] { return once || (CheckVase && hasFallen(Vase)); }, every(0.2f));
    if (once) co_return;
    if (Guard) {
        TakeOver(Player).walkLockOn().pose(kPlayerStartledPose);
        // Only the cutscene with a guard moves the player to a fixed place and sets his facing;
        // the other leaves him where he stands.
        Player->setX(kBesideTheVase);
        Player->setScaleX(Facing::kPlayerScale);
        activate(Cinema);
    } else {
        activate(Cinema2);
        TakeOver(Player).walkLockOn().pose(kPlayerStartledPose);
    }
    once = true;
}

}  // namespace gloam
