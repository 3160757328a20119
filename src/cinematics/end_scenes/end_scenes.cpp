/*
 * Puts several kinds of cutscene shot on screen and returns to play after them. In the end scenes
 * onStart takes over, opens the overlay and picks the ending; the inherited fadeOut later calls
 * handBack, which returns control and switches the listed objects. A takeover added to one needs
 * its counterpart in the other. The last class ties the same exchange to being enabled and
 * disabled, without fade or timer.
 */
#include "cinematics/end_scenes/end_scenes.h"

#include "core/dialogue/dialogue.h"
#include "core/idioms/graphic_preset.h"
#include "core/idioms/hand_off.h"

namespace gloam {

void CameraEndScene::onStart() {
    LowGraphicsSetup(world(), object());
    if (MainCamera) {
        if (Player && DisableWalk) TakeOver(Player).walkLockOn();
        TakeOver(MainCamera).hudOff();
    }
    revealOrClear();
    // With a Dialogue no timer starts, and closeWithOwnDialogue, called from onFrame, ends the
    // shot.
    if (!get<Dialogue>()) start(closeAfter(WaitTime));
}

void CameraEndScene::handBack() {
    disable(get<Camera>());
    if (MainCamera) HandBack(MainCamera).mainCameraOn().hudOn();
    if (Player) HandBack(Player).clipReset().walkLockOff();
    activate(ObjToActive);
    // Switching off comes second, so an object in both lists ends up inactive.
    deactivate(ObjToDeactive);
}

void CameraSimpleScene::onStart() {
    LowGraphicsSetup(world(), object());
    if (MainCamera) {
        if (Player) TakeOver(Player).walkLockOn();
        if (Player && HidePlayer) hidePlayer(kHidingDepth);
        if (HideInventory) TakeOver(MainCamera).itemBarHidden();
        TakeOver(MainCamera).followOff().remarkHidden().pauseOff().cameraOff();
    }
    revealOrClear();
    if (!get<Dialogue>()) start(closeAfter(WaitTime));
}

void CameraSimpleScene::handBack() {
    disable(get<Camera>());
    if (MainCamera) HandBack(MainCamera).mainCameraOn().hudOn();
    if (Player) {
        HandBack(Player).clipReset();
        showPlayer();
        HandBack(Player).placePlayer(PlayerXEnd).walkLockOff();
        // Following resumes only after the player has been raised and placed, so the camera has
        // his final position to follow.
        if (MainCamera) HandBack(MainCamera).followOn();
    }
    activate(ObjToActive);
    deactivate(ObjToDeactive);
}

void CinematicCtrlSimple::onStart() {
    constexpr float kBelowTheFloor = 3;
    LowGraphicsSetup(world(), CinemaCam);
    if (MainCamera) {
        if (Player) TakeOver(Player).walkLockOn();
        if (Player && HidePlayer) hidePlayer(kBelowTheFloor);
        TakeOver(MainCamera).hudOff().cameraOff();
    }
    revealOrClear();
    if (!get<Dialogue>()) start(closeAfter(WaitTime));
}

void CinematicCtrlSimple::handBack() {
    if (CinemaCam) disable(CinemaCam->get<Camera>());
    if (MainCamera) HandBack(MainCamera).mainCameraOn().hudOn();
    if (Player) {
        HandBack(Player).clipReset().walkLockOff();
        showPlayer();
    }
    activate(ObjToActive);
    deactivate(ObjToDeactive);
}

void OldCameraEndScene::onStart() {
    if (MainCamera) TakeOver(MainCamera).itemBarHidden().pauseOff().cameraOff();
    reveal();
    // The field decides here, not the presence of a Dialogue. With EndByDialog set and no
    // Dialogue, the shot waits for the back key or a call to fadeOut.
    if (!EndByDialog) start(closeAfter(WaitTime));
}

void OldCameraEndScene::onFrame() {
    if (EndByDialog) closeWithOwnDialogue();
    closeOnBackKey(CanPassScene);
}

void OldCameraEndScene::handBack() {
    if (MainCamera) restore(MainCamera);
    HandBack(Player).clipReset();
    // The other way round from the shots above: an object named on both sides ends up active.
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
