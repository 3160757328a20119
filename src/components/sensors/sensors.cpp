/*
 * Turns the device's motion into a camera's view and into a push on a 3D body. The camera hangs
 * under a mount created at the start, and falls back to tilt mode if there is no attitude reading
 * then. Calibrating stores a matrix that later physics steps apply to the raw reading.
 */
#include "components/sensors/sensors.h"

namespace gloam {

void RotateCameraBySensor::onStart() {
    screen().display().setOrientation(Orientation::LandscapeLeft);
    Object& mount = world().create("camParent");
    mount.setPosition(object().position());
    // The old parent must be read before the camera moves under the mount, or the mount would
    // become its own parent.
    mount.setParent(object().parent());
    object().setParent(mount);
    if (input().attitude) {
        mount.setEuler({90, 90, 0});
    } else {
        acc = true;
    }
}

void RotateCameraBySensor::onFrame() {
    if (SliderObj) SliderObj->setActive(acc);
    if (acc) {
        followTilt();
        zoom(70, 60);
    } else {
        const Quat rotFix(0, 0, 0, 1);  // half a turn about z, from the device's axes to the camera's
        if (input().attitude) object().setLocalRotation(*input().attitude * rotFix);
        zoom(60, 30);
    }
}

void RotateCameraBySensor::followTilt() const {
    const float tilt = std::clamp(input().acceleration.x, -1.0f, 1.0f);
    object().turnAboutOwnAxes({0, tilt * frameTime() * AccSpeed, 0});
    const float pitch = SliderObj ? SliderObj->get<UiSlider>()->value : YyDif;
    // The turn above builds up in the yaw, which is kept here, while the pitch is replaced and the
    // roll cleared.
    object().setEuler({pitch, object().euler().y, 0});
}

void RotateCameraBySensor::zoom(float withPrimary, float withSecondary) const {
    constexpr float kZoomedOut = 80;
    float& fieldOfView = get<Camera>()->fieldOfView;
    if (input().held()) fieldOfView = withPrimary;
    if (input().held(Button::Secondary)) fieldOfView = withSecondary;
    if (input().released()) fieldOfView = kZoomedOut;
}

void CallibrateAccl::onFixedStep() {
    const Vec3 tilt = FixAcceleration(input().acceleration);
    get<RigidBody3D>()->addForceAlongOwnAxes({-tilt.y, 0, tilt.x});
}

void CallibrateAccl::onGui(Gui& gui) {
    gui.box({160, 230, 170, 60}, "Tilt to desired view angle", gui.skin().box);
    if (gui.button({170, 250, 150, 30}, "Calibrate Accelerometer", gui.skin().button))
        CalibrateAccelerometer();
}

void CallibrateAccl::CalibrateAccelerometer() {
    // The inverse turns the present reading to {0, 0, -1}, whose x and y are 0, so this angle
    // gives no push.
    calibrationMatrix = glm::mat4_cast(glm::inverse(turnBetween({0, 0, -1}, input().acceleration)));
    log().info("we've passed the calibrationMatrix for the GameController Script.");
}

}  // namespace gloam
