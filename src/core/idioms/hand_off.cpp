/*
 * Carries out the single writes by which scripts borrow the player and the screen and return them.
 * The chain methods write to the target's components or position and return the same object, so
 * the calls run from left to right. Nothing records the former state: handing back writes fixed
 * values, and the script itself has to pair each take-over with its opposite. The item bar, remark
 * and pause steps go through HudLayers.
 */
#include "core/idioms/hand_off.h"

#include "core/camera/camera_follow.h"
#include "core/dialogue/dialogue.h"
#include "core/idioms/staging.h"
#include "core/inventory/inventory.h"
#include "core/objects/look_remark.h"
#include "core/pause/pause_menu.h"
#include "core/player/point_go.h"

namespace gloam {

TakeOver& TakeOver::walkLockOn() {
    target_->get<PointGo2>()->DisableWalking = true;
    return *this;
}

TakeOver& TakeOver::pose(int number) {
    setPose(target_, number);
    return *this;
}

TakeOver& TakeOver::clip(int number) {
    target_->get<PointGo2>()->cutanim = number;
    return *this;
}

TakeOver& TakeOver::hidePlayer(float depth) {
    // A relative move: two calls in a row put him 200 down, and showPlayer has to be given the
    // same depth to bring him back to his height. He is moved, not deactivated, so his object
    // stays active.
    target_->move(0, -depth);
    return *this;
}

TakeOver& TakeOver::itemBarHidden() {
    HudLayers(target_).showItemBar(false);
    return *this;
}

TakeOver& TakeOver::remarkHidden() {
    HudLayers(target_).showRemark(false);
    return *this;
}

TakeOver& TakeOver::pauseOff() {
    HudLayers(target_).allowPause(false);
    return *this;
}

TakeOver& TakeOver::cameraOff() {
    target_->get<Camera>()->setEnabled(false);
    return *this;
}

TakeOver& TakeOver::cameraSwap(const Ref<Object>& cinemaCamera) {
    // The new camera comes on before the old one goes off, so there is no moment without a camera.
    cinemaCamera->setActive(true);
    cameraOff();
    return *this;
}

TakeOver& TakeOver::followOff() {
    disable(target_->get<CameraFollow>());
    return *this;
}

TakeOver& TakeOver::zoomIn() {
    // Relative too: from a size of 5, two calls lead to 4.
    target_->get<Camera>()->size -= 0.5f;
    return *this;
}

TakeOver& TakeOver::colliderOff() {
    disable(target_->get<BoxCollider>());
    return *this;
}

TakeOver& TakeOver::dialogueOn() {
    target_->get<Dialogue>()->setEnabled(true);
    return *this;
}

HandBack& HandBack::walkLockOff() {
    target_->get<PointGo2>()->DisableWalking = false;
    return *this;
}

HandBack& HandBack::poseReset(int number) {
    setPose(target_, number);
    return *this;
}

HandBack& HandBack::clipReset() {
    target_->get<PointGo2>()->cutanim = 0;
    return *this;
}

HandBack& HandBack::showPlayer(float depth) {
    target_->move(0, depth);
    return *this;
}

HandBack& HandBack::placePlayer(float x) {
    // Since 0 means "no place given", he cannot be put at exactly 0; a value such as 0.01 does it.
    if (x != 0) target_->setX(x);
    return *this;
}

HandBack& HandBack::itemBarShown() {
    HudLayers(target_).showItemBar(true);
    return *this;
}

HandBack& HandBack::remarkShown() {
    HudLayers(target_).showRemark(true);
    return *this;
}

HandBack& HandBack::pauseOn() {
    HudLayers(target_).allowPause(true);
    return *this;
}

HandBack& HandBack::mainCameraOn() {
    target_->get<Camera>()->setEnabled(true);
    return *this;
}

HandBack& HandBack::followOn() {
    enable(target_->get<CameraFollow>());
    return *this;
}

void HudLayers::showItemBar(bool on) const {
    // Only Inventory::onGui looks at this flag. Pick-ups and the description timer go on behind a
    // hidden bar, but a requested removal waits until it shows again.
    camera_->get<Inventory>()->Showing = on;
}

void HudLayers::showRemark(bool on) const {
    camera_->get<Type>()->ShowText = on;
}

void HudLayers::allowPause(bool on) const {
    // Unlike the two above, this switches the component itself. The item bar draws the pause
    // button only while that component is enabled, so the button goes with it.
    camera_->get<TouchPauseMenu>()->setEnabled(on);
}

void HudLayers::runItemBar(bool on) const {
    camera_->get<Inventory>()->setEnabled(on);
}

void HudLayers::runRemarks(bool on) const {
    camera_->get<Type>()->setEnabled(on);
}

bool HudLayers::paused() const {
    return camera_->get<TouchPauseMenu>()->isPaused;
}

}  // namespace gloam
