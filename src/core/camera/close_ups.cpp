/*
 * Runs a camera close-up as one routine: a tap clears the view, the camera's size shrinks to
 * TargetZoom, holds and grows back, and then the view is restored. `once` is false all that time,
 * so a further tap clears the view again but starts no second routine.
 */
#include "core/camera/close_ups.h"

namespace gloam {

void TapCloseUp::onTap() {
    clearView();
    if (once) start(closeUp());
}

Routine TapCloseUp::closeUp() {
    once = false;
    const float firstZoom = Cam->size;
    const Vec3 firstPlace = Cam->object().position();
    while (Cam->size > TargetZoom) {
        moveCamera(-1, object().position());
        co_await seconds(0.01f);
    }
    co_await seconds(WaitTime);
    while (Cam->size < firstZoom) {
        moveCamera(1, firstPlace);
        co_await seconds(0.01f);
    }
    restoreView();
    once = true;
}

void TapCloseUp::moveCamera(float zoomDirection, Vec3 towards) const {
    Cam->size += zoomDirection * ZoomInSpeed * frameTime();
    Object& camera = Cam->object();
    camera.setPosition(moveTowards(camera.position(), towards, MoveSpeed * frameTime()));
}

void ZoomIfTouchDresser::clearView() {
    for (const objClass& entry : ObjectsToDisable) deactivate(entry.Obj2Disable);
    if (Key) disable(Key->get<BoxCollider>());
}

void ZoomIfTouchDresser::restoreView() {
    showObjects();
    if (Key) enable(Key->get<BoxCollider>());
}

// Separate from restoreView because onDestroy calls it alone, leaving the collider of Key
// untouched.
void ZoomIfTouchDresser::showObjects() const {
    for (const objClass& entry : ObjectsToDisable) activate(entry.Obj2Disable);
}

}  // namespace gloam
