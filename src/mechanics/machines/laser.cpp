/*
 * Runs a puzzle in which the device's tilt steers a laser while a held button spends energy on a
 * beam. TransformMachine and Beamer do not name each other: they meet through scene objects, whose
 * active state one sets and the other may read. Reaching the goal swaps the panel's controls for
 * the end button.
 */
#include "mechanics/machines/laser.h"

#include "components/idioms/delayed_button_action.h"
#include "core/idioms/staging.h"

namespace gloam {

namespace {

constexpr std::string_view kHum = "hidrolik";
constexpr std::string_view kPanelClick = "transformBtn";
constexpr float kLaserGoal = -5.72f;  // within its parent
constexpr int kBackInRoomPose = 2;

}  // namespace

void TransformMachine::onFrame() {
    if (Laser->localPosition().x < kLaserGoal && !once) succeed();
    const float tilt = input().acceleration.x;
    // Outside this range the line keeps its last height. Inside it, a tilt of -0.5 with meghdar1
    // at 0.1 gives a height of -5, so meghdar1 must not be zero.
    if (tilt > -1 && tilt < 0) {
        const Vec3 place = Line->localPosition();
        Line->setLocalPosition({place.x, tilt / meghdar1, place.z});
    }
    if (std::abs(Line->y() - GreenArea->y()) < Distance && LaserBeam->active()) {
        // A positive tilt drives the laser back. At speed 2, a tilt of -0.5 moves it one unit per
        // second.
        Laser->moveAlongOwnAxes({std::clamp(tilt, -1.0f, 1.0f) * frameTime() * speed, 0, 0});
    }
}

void TransformMachine::succeed() {
    audio().stop(kHum, 0.5f);
    audio().play(AudioName);
    deactivate(Laser);
    deactivate(ValueMeter);
    deactivate(BeamBtn);
    activate(EndButton);
    once = true;
}

void TransformMachine::BackToRoom() {
    audio().stop(kHum);
    audio().play(kPanelClick);
    setPose(MainAnim, kBackInRoomPose);
    object().setActive(false);
}

Routine TransformMachine::ResetMachine() {
    co_await DelayedButtonAction(*this, kPanelClick);
    reloadScene();
}

Routine TransformMachine::Exit() {
    if (once3) co_return;
    co_await DelayedButtonAction(*this, "UiBtn");
    loadScene(kMenuScene);
    once3 = true;
}

void Beamer::onTap() {
    if (SucessBtn->active() || energy() <= 0) return;
    if (!std::exchange(once, true)) audio().play(kHum);
    activate(Beam);
    get<Sprite>()->color.a = 0.5f;
}

void Beamer::onDrag() {
    if (SucessBtn->active()) {
        audio().stop(kHum);
        return;
    }
    if (energy() > 0) Energy->setScaleY(energy() - speed * frameTime());
    // The drag that uses up the energy falls through to here in the same call; once2 keeps later
    // ones from repeating the alarm.
    if (energy() > 0 || once2) return;
    audio().play("error2");
    activate(ResetButton);
    once2 = true;
    cutBeam();
}

void Beamer::onRelease() {
    once = false;
    cutBeam();
}

void Beamer::cutBeam() const {
    audio().stop(kHum);
    deactivate(Beam);
    get<Sprite>()->color.a = 1;
}

}  // namespace gloam
