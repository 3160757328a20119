/*
 * Retunes the height, zoom and zoom speed that CameraFollow reads every frame, and leaves the
 * movement to it. The trigger zone's two coroutines hand over through `once`: entering clears it,
 * which ends the restoring loop, and leaving sets it, which ends the holding loop. What leaving
 * restores is what onStart found, so the camera must have its normal values by then.
 */
#include "core/camera/camera_tuning.h"

#include "core/idioms/staging.h"

namespace gloam {
namespace {

Ref<CameraFollow> followOf(const Ref<Camera>& camera) {
    return camera ? camera->get<CameraFollow>() : Ref<CameraFollow>();
}

}  // namespace

void CameraControlOncollision::onStart() {
    const auto follow = followOf(mainCamera());
    if (!follow) return;
    MainHeight = follow->Height;
    MainZoom = follow->MaxZoom;
    MainZoomSpeed = follow->ZoomSpeed;
}

void CameraControlOncollision::onTriggerEnter(Object& other) {
    if (Player.is(other)) start(holdFraming());
}

void CameraControlOncollision::onTriggerExit(Object& other) {
    if (Player.is(other)) start(restoreFraming());
}

Routine CameraControlOncollision::holdFraming() {
    once = false;
    while (!once) {
        // Written again on each pass, so a value set by another component does not last while the
        // player is inside.
        setFraming(NewHeight, NewZoom);
        co_await seconds(0.01f);
    }
}

Routine CameraControlOncollision::restoreFraming() {
    once = true;
    setFraming(MainHeight, MainZoom);
    while (once) {
        // Waiting first lets holdFraming see that the player has left, however soon the zoom is back.
        co_await seconds(0.01f);
        const auto follow = followOf(mainCamera());
        // The exact comparison can succeed because CameraFollow snaps the size: with MainZoom at
        // 1.75, anything from 1.74 up becomes 1.75. It does not snap while the player runs, so the
        // wait lasts until he stops.
        if (!once || !follow || mainCamera()->size != MainZoom) continue;
        follow->ZoomSpeed = MainZoomSpeed;
        once = false;
    }
}

void CameraControlOncollision::setFraming(float height, float zoom) const {
    const auto follow = followOf(mainCamera());
    if (!follow) return;
    follow->ZoomSpeed = NewZoomSpeed;
    follow->Height = height;
    follow->MaxZoom = zoom;
}

Routine HeightThreshold::watch() {
    while (true) {
        if (const auto camera = follow()) camera->Height = camera->x() > PositionX ? NewHeight : MainHeight;
        co_await seconds(0.5f);
    }
}

Ref<CameraFollow> ControlHeightFollow::follow() const {
    return followOf(mainCamera());
}

// With no gap the zoom is not a number, which CameraFollow takes as "stay".
void CamFollowControl::onFrame() {
    const float gap = gapInX(*DestinationObj, *MainCam);
    varr = gap / varr2;
    // A gap of 6 with varr2 at 2 makes varr 3 and the zoom 6 / 3 = 2, which is varr2 again.
    const float zoom = gap / varr;
    MainCam->get<CameraFollow>()->MaxZoom = zoom;
    log().info(fmt::format("{}", zoom));
}

}  // namespace gloam
