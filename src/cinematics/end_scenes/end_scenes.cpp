#include "cinematics/end_scenes/end_scenes.h"

#include "core/dialogue/dialogue.h"
#include "core/idioms/graphic_preset.h"
#include "core/idioms/hand_off.h"

namespace gloam {

void FadingEndScene::onStart() {
    LowGraphicsSetup(world(), shotCamera());
    if (MainCamera) takeOver();
    if (FadeIn) {
        overlay.lighten();
    } else {
        overlay.alpha = 0;
    }
    if (!get<Dialogue>()) start(closeAfter(WaitTime));
}

Routine FadingEndScene::fadeOut() {
    co_await handBackInTheDark();
    overlay.lighten();
    co_await seconds(FadeOverlay::kCutTime);
    object().setActive(false);
}

void FadingEndScene::handBack() {
    if (const Ref<Object> shot = shotCamera()) disable(shot->get<Camera>());
    if (MainCamera) HandBack(MainCamera).mainCameraOn().hudOn();
    if (Player) handPlayerBack();
    activate(ObjToActive);
    deactivate(ObjToDeactive);
}

void FadingEndScene::hidePlayer(float depth) {
    TakeOver(Player).hidePlayer(depth);
    hiddenBy = depth;
}

void FadingEndScene::showPlayer() {
    HandBack(Player).showPlayer(std::exchange(hiddenBy, 0));
}

void CameraEndScene::takeOver() {
    if (Player && DisableWalk) TakeOver(Player).walkLockOn();
    TakeOver(MainCamera).hudOff();
}

void CameraEndScene::handPlayerBack() {
    HandBack(Player).clipReset().walkLockOff();
}

void CameraSimpleScene::takeOver() {
    if (Player) TakeOver(Player).walkLockOn();
    if (Player && HidePlayer) hidePlayer(kHidingDepth);
    if (HideInventory) TakeOver(MainCamera).itemBarHidden();
    TakeOver(MainCamera).followOff().remarkHidden().pauseOff().cameraOff();
}

void CameraSimpleScene::handPlayerBack() {
    showPlayer();
    HandBack(Player).clipReset().placePlayer(PlayerXEnd).walkLockOff();
    if (MainCamera) HandBack(MainCamera).followOn();
}

void CinematicCtrlSimple::takeOver() {
    constexpr float kBelowTheFloor = 3;
    if (Player) TakeOver(Player).walkLockOn();
    if (Player && HidePlayer) hidePlayer(kBelowTheFloor);
    TakeOver(MainCamera).hudOff().cameraOff();
}

void CinematicCtrlSimple::handPlayerBack() {
    HandBack(Player).clipReset().walkLockOff();
    showPlayer();
}

void OldCameraEndScene::onStart() {
    if (MainCamera) TakeOver(MainCamera).itemBarHidden().pauseOff().cameraOff();
    reveal();
    if (!EndByDialog) start(closeAfter(WaitTime));
}

void OldCameraEndScene::onFrame() {
    if (EndByDialog) closeWithOwnDialogue();
    SkippableEndScene::onFrame();
}

void OldCameraEndScene::handBack() {
    if (MainCamera) restore(MainCamera);
    HandBack(Player).clipReset();
    deactivate(ObjToDeActive);
    activate({ObjToActive, Obj2ToActive, CameraToActive});
}

void DisableEnableForCinemaCamera::onEnable() {
    if (Player) TakeOver(Player).walkLockOn();
    if (MainCam) TakeOver(MainCam).hudOff();
}

void DisableEnableForCinemaCamera::onDisable() {
    if (Player) HandBack(Player).walkLockOff();
    if (MainCam) HandBack(MainCam).hudOn();
}

}  // namespace gloam
