#pragma once

#include "engine/engine.h"

// The main menu's way out. Both sit on the object of the touchMenu.
namespace gloam {

// Covers the menu once a choice is confirmed. For a new game it also waits for silence.
class FadeOut final : public Component {
public:
    Image FadeTexture;
    float FadeSpeed = 0;       // opacity a second
    float FadeSpeedStart = 0;  // the same for a new game
    float Red = 0, Green = 0, Blue = 0;
    bool faded = false;
    GLOAM_FIELDS(FadeTexture, FadeSpeed, FadeSpeedStart, Red, Green, Blue, faded)

    void onLateFrame() override;
    void onGui(Gui& gui) override;

private:
    float FadeOpacity = -0.1f;
};

// Fades all sound out when a new game is chosen.
class FadeOutAudioMenu final : public Component {
public:
    enum class Fade { In, Out };

    float fadeTime = 4;
    GLOAM_FIELDS(fadeTime)

    void onFrame() override;

    // Over the whole range of the master volume, ending exactly on 0 or 1.
    Routine FadeAudio(float timer, Fade fadeType);

private:
    bool once = false;  // the fade has begun
};

}  // namespace gloam
