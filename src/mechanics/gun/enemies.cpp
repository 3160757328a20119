/*
 * Gives the creatures of the gun scenes their attacks and deaths. KhEnemy leaves its timing to
 * Flyer, JinEnemy runs through its stages in one routine, and both put the rig in the caught state
 * when they strike. Poses double as state: they tell whether a creature is awake or already dying.
 */
#include "mechanics/gun/enemies.h"

#include "components/activation/device.h"
#include "core/idioms/staging.h"
#include "mechanics/gun/gunner.h"

namespace gloam {

void KhEnemy::onTap() {
    if (once) return;
    // This pose is what dying reads, so a creature shot in time does not attack during its last
    // second.
    setPose(object(), kDeathPose);
    object().destroy(1);
    once = true;
}

bool KhEnemy::dying() const {
    return poseOf(object()) == kDeathPose;
}

Routine KhEnemy::attack() {
    setPose(object(), kAttackPose);
    CaughtState::enter(*Player);
    co_return;
}

Routine JinEnemy::stalk() {
    // The flag turns at each stage: true while waiting, false while waking, true while walking,
    // false on arrival or death.
    while (once) {
        if (gapInX(*Player, object()) < DistanceToStart) {
            setPose(object(), kWakingPose);
            once = false;
        }
        co_await seconds(0.5f);
    }
    while (!once) {
        once = poseOf(object()) == kWalkingPose;
        co_await seconds(0.1f);
    }
    while (once) {
        step();
        co_await seconds(0.01f);
    }
    // Poses 101 to 103 mean a hit ended the walk, so there is no attack.
    if (const int pose = poseOf(object()); pose < kBodyHitPose || pose > kFootHitPose) {
        setPose(object(), kAttackPose);
        CaughtState::enter(*Player);
    }
    once = true;
}

void JinEnemy::step() {
    if (x() <= Player->x() + StopX) {
        once = false;
        return;
    }
    // If several zones are held in one frame the last one sets the pose: body and head together
    // leave 102.
    dieIfHeld(Body, kBodyHitPose);
    dieIfHeld(Head, kHeadHitPose);
    dieIfHeld(FootR, kFootHitPose);
    dieIfHeld(FootL, kFootHitPose);
    object().move(-WalkSpeed * frameTime(), 0);
}

void JinEnemy::dieIfHeld(const Ref<Object>& zone, int pose) {
    if (!zone->get<IfTouchBoolean>()->bool_) return;
    setPose(object(), pose);
    object().destroy(2);
    once = false;
}

void DestroyWithBullet::onTap() {
    if (!mainCamera() || mainCamera()->screenToWorld(input().pointer()).x <= XLimit) return;
    get<ClipPlayer>()->play(AnimName);
    object().destroy(1);
}

}  // namespace gloam
