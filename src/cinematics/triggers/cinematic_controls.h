#pragma once

#include "cinematics/triggers/cinematic_trigger.h"

namespace gloam {

// The plain trigger. It fades through the CamFade on its cinema camera, and a dialogue alone does not end
// it: the player's clip must end too.
class CinematicControl final : public CinematicTrigger {
public:
    Ref<Object> ObjToActive;    // at the take-over
    Ref<Object> ObjToActivEnd;  // at the hand-back
    GLOAM_MORE_FIELDS(CinematicTrigger, ObjToActive, ObjToActivEnd)

private:
    void takeOver() override;
    void takeOverByTap() override;
    bool hasPlayedOut() const override;
    FadeOverlay& fade() override;
    void handBack() override;

    void takeCameraOver();
};

// The trigger that can also hide and place the player, see to the sound, and leave the scene. Its own fade
// starts black, so any scene that has one opens from black.
class CinematicControlFull final : public CinematicTrigger {
public:
    bool HidePlayer = false;
    bool HideInventory = false;
    bool FaceChange = false, FaceToRight = false;  // turns him at the end
    Ref<Object> ActiveAtFirst, ActiveAtEnd, DeactiveAtEnd;
    float PlayerXEnd = 0;       // 0 leaves him where he is
    bool EndScenebool = false;  // stands in for the end of the player's clip
    std::string AudioName;
    std::string LevelToGo;  // with a cinema camera: loaded in place of the hand-back
    Ref<Object> MusicPlayerObj;
    GLOAM_MORE_FIELDS(CinematicTrigger, HidePlayer, HideInventory, FaceChange, FaceToRight, ActiveAtFirst,
                      ActiveAtEnd, DeactiveAtEnd, PlayerXEnd, EndScenebool, overlay.fadeSpeed, AudioName,
                      LevelToGo, MusicPlayerObj)

    void onGui(Gui& gui) override { overlay.step(gui, frameTime()); }

private:
    void takeOver() override;
    void takeOverByTap() override;
    bool hasPlayedOut() const override;
    FadeOverlay& fade() override { return overlay; }
    bool leaveScene() override;
    void handBack() override;
    Routine close() override;

    void hidePlayer();
    void hideControls();
    Routine fadeSoundAndLoad();

    FadeOverlay overlay{.fadeDir = FadeOverlay::kLighten, .alpha = 1};
};

}  // namespace gloam
