/*
 * Controls two shooting rigs. PointGun runs while its pad is held and fires at taps to the right
 * of it, using the shared shot methods; its button routines wait for the delayed action before
 * they change scene or skip the tutorial. PointGunT casts a ray from each lifted finger and, on a
 * hit, turns its body, arm and head by way of Click.
 */
#include "mechanics/gun/point_gun.h"

#include "components/activation/device.h"
#include "components/idioms/delayed_button_action.h"
#include "core/idioms/staging.h"

namespace gloam {

namespace {

// Values of the rig's "Touchpad".
constexpr int kTutorialSkipped = 1;
constexpr int kTutorialOff = 98;

constexpr float kRayReach = 100;

}  // namespace

void PointGun::onCreate() {
    if (TutorialDisable) get<Animator>()->setInt("Touchpad", kTutorialOff);
}

void PointGun::onFrame() {
    // Done first, so a shot that ends in this frame no longer blocks the next one in aim.
    endShotOnRelease();
    // A caught rig must not run, and writing Movement here would overwrite the caught value.
    if (!CaughtState::holds(object())) runWhilePadHeld();
    if (MoverObj->get<BoxCollider>()->enabled()) aim();
}

void PointGun::runWhilePadHeld() {
    const bool running = MoverObj->get<IfTouchBoolean>()->bool_;
    if (running) object().move(RunSpeed * frameTime(), 0);
    get<Animator>()->setInt("Movement", running ? 1 : 0);
}

void PointGun::aim() {
    const auto touches = input().touches();
    // Two touches are allowed so that one finger can stay on the pad while the other fires.
    if (touches.empty() || touches.size() > 2 || !triggerPulled()) return;
    const Vec3 mark = pointUnder(touches.back());
    const Vec2 pixel = touches.size() == 1 ? input().pointer() : touches.back().position;
    // Touches at or left of the pad do not fire, which keeps the running finger from shooting.
    if (mark.x > MoverObj->x()) beginShot(mark, angleTo(pixel));
}

Routine PointGun::ResetScene() {
    co_await DelayedButtonAction(*this);
    reloadScene();
}

Routine PointGun::Exit() {
    co_await DelayedButtonAction(*this);
    loadScene(kMenuScene);
}

Routine PointGun::Church() {
    co_await DelayedButtonAction(*this);
    loadScene("Episode04-08");
}

Routine PointGun::Skip() {
    co_await DelayedButtonAction(*this);
    get<Animator>()->setInt("Touchpad", kTutorialSkipped);
}

void PointGunT::onFrame() {
    if (!mainCamera()) return;
    for (const Touch& touch : input().touches()) {
        // A touch counts in the frame it ends, so a resting or dragging finger casts no ray.
        if (touch.phase != Touch::Phase::Ended) continue;
        const Ray ray = mainCamera()->rayThrough(touch.position);
        log().info(fmt::format("ray from ({}, {}, {}) along ({}, {}, {})", ray.origin.x, ray.origin.y,
                               ray.origin.z, ray.direction.x, ray.direction.y, ray.direction.z));
        if (const auto hit = world().physics().castRay(ray, kRayReach)) Click(hit->object().name());
    }
}

void PointGunT::Click(const std::string& /*name*/) {
    // Goes through all current touches, not just the lifted one: the marker ends at the last of
    // them, and the body turns a little for each.
    for (const Touch& touch : input().touches()) {
        Target->setPosition(Vec3(touch.position, 0));
        turnToGroundAlong(mainCamera()->rayThrough(touch.position));
    }
    activate(Target);
    const float angle = angleTo(input().pointer());
    // Only the pose depends on the trigger; arm and head turn on every call.
    if (triggerPulled()) {
        once = true;
        setPose(object(), kFiringPose);
    }
    Arm->setLocalRotation(aboutZ(angle + ArmFixDegree));
    Head->setAngle(angle);
}

void PointGunT::turnToGroundAlong(const Ray& ray) {
    if (ray.direction.y == 0) return;
    // Finds where the ray meets the level of the rig: from height 10 with direction y -0.5 and the
    // rig at 0, the distance is 20. A level ray would divide by zero, and a distance of zero or
    // less lies behind the ray, so both leave the rig as it is.
    const float distance = (y() - ray.origin.y) / ray.direction.y;
    if (distance <= 0) return;
    const Quat facing = lookingAlong(ray.at(distance) - object().position());
    // Turns by a share of the remaining angle, 0.14 at speed 7 and a frame of 0.02 seconds. The
    // clamp keeps a long frame from turning past the goal.
    object().setRotation(glm::slerp(object().rotation(), facing, clamp01(rotateSpeed * frameTime())));
}

}  // namespace gloam
