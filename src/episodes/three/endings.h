#pragma once

#include "core/idioms/fade_overlay.h"

// Scripts that end their scene with a fade of their own.
namespace gloam {

// An ending that waits for both a black screen and silence. Its object carries a disabled FadeOutAudio.
class FadingEnding : public Component {
public:
    Image fadeOutTexture;
    FadeOverlay overlay;
    bool once2 = false;  // the load is on its way
    GLOAM_FIELDS(fadeOutTexture, overlay.fadeSpeed, overlay.alpha, overlay.fadeDir, once2)

    void onGui(Gui& gui) override { fadePicture(gui); }

protected:
    explicit FadingEnding(float fadeSpeed) : overlay{.fadeSpeed = fadeSpeed, .blackAbove = 0.99f} {}

    FadeOverlay::Snap fadePicture(Gui& gui) { return overlay.step(gui, frameTime(), fadeOutTexture); }
    void fadeSound() const;
    // True only the first time that it finds the scene black and silent.
    bool hasJustFadedOut();
    Routine lingerAndLoad(std::string_view scene);
};

// A talk that ends the scene.
class ComeWithME final : public FadingEnding {
public:
    bool once = false;  // the talk is over
    GLOAM_MORE_FIELDS(FadingEnding, once)

    ComeWithME() : FadingEnding(0.1f) {}

    void onCreate() override { start(leaveAfterTheTalk()); }

private:
    Routine leaveAfterTheTalk();
};

// Amado lowers his gun after the talk, and the camera creeps in while the scene fades.
class AmadoTakeOrder final : public FadingEnding {
public:
    Ref<Object> DialogObject;  // carries the Dialogue and the shot's camera
    bool once = false;         // the talk is over
    GLOAM_MORE_FIELDS(FadingEnding, DialogObject, once)
    GLOAM_METHODS(Do, GoLevel)

    AmadoTakeOrder() : FadingEnding(0.1f) {}

    void onFrame() override;
    void onGui(Gui& gui) override;

    Routine Do();  // starts the fades, after a pause
    Routine GoLevel() { return lingerAndLoad("03.SunChurch"); }

private:
    void lowerGunAndCreepIn();
};

// The encounter with the enemy, which ends in blood.
class CloseToEnemy final : public Component {
public:
    Ref<Object> Player, Enemy, MainCamera;
    Ref<Object> SecondCam;      // the shot, with the Dialogue and a ShakyRotate
    Ref<Object> SecondCamCtrl;  // carries its ShakyMove
    Ref<Object> Blood, AudioObject;
    bool once = false;   // they have met
    bool once2 = true;   // the screen has not gone black yet
    bool yebar = false;  // the blow has fallen
    Image fadeOutTexture;
    FadeOverlay overlay{.alpha = 1};  // black throughout, unless the scene clears it
    GLOAM_FIELDS(Player, Enemy, MainCamera, SecondCam, SecondCamCtrl, Blood, AudioObject, once, once2, yebar,
                 fadeOutTexture, overlay.fadeSpeed, overlay.drawDepth, overlay.alpha, overlay.fadeDir)
    GLOAM_METHODS(DoWithDelay, finishit, GoLevel)

    void onFrame() override;
    void onGui(Gui& gui) override;

    Routine DoWithDelay();  // the enemy moves
    Routine finishit();     // the fade begins
    Routine GoLevel();

private:
    void meet();
    void strike();
};

}  // namespace gloam
