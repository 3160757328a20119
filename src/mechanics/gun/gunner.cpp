/*
 * Holds what the gunner rigs share: aiming, the start and end of a shot, and the caught state,
 * which is kept in the rig's animator.
 */
#include "mechanics/gun/gunner.h"

#include "core/idioms/staging.h"

namespace gloam {

namespace {

constexpr int kCaught = 99;

}  // namespace

float Gunner::angleTo(Vec2 pixel) const {
    // Measured in screen pixels: a finger equally far along x and y from the arm gives 45 degrees.
    const Vec2 way = pixel - mainCamera()->worldToScreen(Arm->position());
    return glm::degrees(std::atan2(way.y, way.x));
}

bool Gunner::triggerPulled() const {
    return !once && mainCamera() && (input().pressed(Button::Primary) || input().pressed(Button::Secondary));
}

void Gunner::beginShot(Vec3 mark, float angle) {
    activate(Target);
    Target->setPosition(mark);
    Arm->setAngle(angle);
    Head->setAngle(angle);
    setPose(object(), kFiringPose);
    once = true;
}

void Gunner::endShotOnRelease() {
    // Without a shot in progress a release changes nothing, so the pose set by others survives it.
    if (!once || !(input().released(Button::Primary) || input().released(Button::Secondary))) return;
    deactivate(Target);
    setPose(object(), 0);
    once = false;
}

void CaughtState::enter(const Object& rig) {
    Animator& animator = *rig.get<Animator>();
    animator.setInt("Movement", kCaught);
    // holds reads this value back, so the two must use the same parameter and number.
    animator.setInt("Touchpad", kCaught);
}

bool CaughtState::holds(const Object& rig) {
    return rig.get<Animator>()->getInt("Touchpad") == kCaught;
}

}  // namespace gloam
