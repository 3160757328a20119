/*
 * Fills in the steps that the base trigger's routines call: taking over by cue or by tap, judging
 * the end, and handing back. Either the main camera or a cinema camera with a fade shows the
 * scene, and that choice decides which camera calls are made. The fuller variant also hides the
 * player, sees to the sound and can load another scene, in which case its hand-back never runs.
 */
#include "cinematics/triggers/cinematic_controls.h"

#include "cinematics/hand_off.h"
#include "components/fades/black_overlays.h"
#include "components/idioms/level_transition_fade.h"
#include "core/dialogue/dialogue.h"
#include "core/idioms/staging.h"

namespace gloam {

void CinematicControl::takeOver() {
    holdPlayer();
    activate(ObjToActive);
    takeCameraOver();
}

void CinematicControl::takeOverByTap() {
    holdPlayerByTap();
    activate(ObjToActive);
    takeCameraOver();
    HudLayers(MainCam).showRemark(true);
}

void CinematicControl::takeCameraOver() {
    if (!UseMainCam) {
        TakeOver(MainCam).cameraSwap(CinemaCam);
    } else if (StartBy != StartWay::JustStart) {
        // A cutscene that just starts on the main camera leaves it following, without the zoom.
        TakeOver(MainCam).followOff().zoomIn();
    }
    TakeOver(MainCam).itemBarHidden().pauseOff();
}

bool CinematicControl::hasPlayedOut() const {
    return endSignal() && (!get<Dialogue>() || dialogueFinished(object()));
}

FadeOverlay& CinematicControl::fade() {
    // Asked for only when UseMainCam is off, so CinemaCam and its CamFade must exist then.
    return CinemaCam->get<CamFade>()->overlay;
}

void CinematicControl::handBack() {
    activate(ObjToActivEnd);
    handCameraBack();
}

void CinematicControlFull::takeOver() {
    musicOff(MusicPlayerObj);
    if (UseMainCam) {
        holdPlayer();
        activate(ActiveAtFirst);
        if (StartBy != StartWay::JustStart) TakeOver(MainCam).followOff().zoomIn();
        hidePlayer();
    } else {
        TakeOver(MainCam).followOff();
        hidePlayer();
        holdPlayer();
        activate(ActiveAtFirst);
        TakeOver(MainCam).cameraSwap(CinemaCam);
    }
    hideControls();
    audio().play(AudioName);
}

void CinematicControlFull::takeOverByTap() {
    holdPlayerByTap();
    activate(ActiveAtFirst);
    // Only a trigger set to Touching gets here, so the JustStart exception of takeOver() is not
    // needed.
    TakeOver(MainCam).followOff();
    hidePlayer();
    if (UseMainCam) {
        TakeOver(MainCam).zoomIn();
    } else {
        TakeOver(MainCam).cameraSwap(CinemaCam);
    }
    hideControls();
    HudLayers(MainCam).showRemark(true);
}

void CinematicControlFull::hidePlayer() {
    if (HidePlayer) TakeOver(Player).hidePlayer();
}

void CinematicControlFull::hideControls() {
    if (HideInventory) TakeOver(MainCam).itemBarHidden();
    TakeOver(MainCam).pauseOff();
}

bool CinematicControlFull::hasPlayedOut() const {
    // With SetAnimNumAtEnd a dialogue never ends the scene here; endsInPose() in the base decides
    // instead.
    if (get<Dialogue>()) return dialogueFinished(object()) && !SetAnimNumAtEnd;
    return endSignal() || EndScenebool;
}

bool CinematicControlFull::leaveScene() {
    if (LevelToGo.empty()) return false;
    start(fadeSoundAndLoad());
    return true;
}

Routine CinematicControlFull::fadeSoundAndLoad() {
    while (true) {
        audio().setMasterVolume(audio().masterVolume() - overlay.fadeSpeed * frameTime());
        // Picture and sound fade separately, so the loading waits for the slower of the two.
        if (overlay.isBlack() && isSilent(audio().masterVolume())) break;
        co_await seconds(0.01f);
    }
    loadScene(LevelToGo);
}

void CinematicControlFull::handBack() {
    activate(ActiveAtEnd);
    deactivate(DeactiveAtEnd);
    if (HidePlayer) HandBack(Player).showPlayer();
    HandBack(Player).placePlayer(PlayerXEnd);
    if (FaceChange) (FaceToRight ? Facing::turnRight : Facing::turnLeft)(*Player);
    // Comes last because it starts to lighten the picture: with a cinema camera, everything above
    // happens under black.
    handCameraBack();
}

Routine CinematicControlFull::close() {
    // Unlike the base version, this one does not return early for the main camera, since the sound
    // and the music need seeing to there too.
    co_await untilClear();
    if (!AudioName.empty()) audio().stop(AudioName, 2);
    musicOn(MusicPlayerObj);
    co_await putAway();
}

}  // namespace gloam
