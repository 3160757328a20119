#pragma once

#include "core/idioms/fade_overlay.h"

namespace gloam {

// Sits on a rig that acts the player and one other character through its Dialogue. The real two are hidden
// meanwhile, and come back at markers.
class CinematicCTRL final : public Component {
public:
    bool LetsStart = false;  // without waiting for the player to pass
    bool ComeFromLeft = false;
    Ref<Object> CinemaObjects;  // the staged scene
    Ref<Object> Player;
    Ref<Object> PlayerCinema;    // his marker
    Ref<Object> OtherCharacter;  // optional
    Ref<Object> OtherCinema;     // that one's marker; optional too
    Ref<Object> MainCamera;
    int AnimPosNumber = 0;  // the rig's pose
    Image fadeOutTexture;
    Ref<Object> ObjToActive, ObjToDeactive;  // at the hand-back
    Ref<Object> MusicPlayerObj;
    GLOAM_FIELDS(LetsStart, ComeFromLeft, CinemaObjects, Player, PlayerCinema, OtherCharacter, OtherCinema,
                 MainCamera, AnimPosNumber, fadeOutTexture, overlay.fadeSpeed, ObjToActive, ObjToDeactive,
                 MusicPlayerObj)

    void onStart() override { start(play()); }
    void onGui(Gui& gui) override;

private:
    Routine play();
    void takeOver();
    void handBack();

    FadeOverlay overlay{.fadeSpeed = 2, .fadeDir = FadeOverlay::kLighten, .alpha = 1};
    bool GuiShow = false;  // the overlay waits for the take-over
};

}  // namespace gloam
