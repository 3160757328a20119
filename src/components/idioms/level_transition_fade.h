#pragma once

#include "core/idioms/fade_overlay.h"

namespace gloam {

// How a scene ends: picture and sound fade out, and a second later the next scene loads. A kind built on
// this calls the two steps for as long as its transition runs.
class LevelTransitionFade : public Component {
public:
    float fadeSpeed = 1;
    std::string LevelToGo;
    bool FadeAudio = true;  // the load also waits for silence
    GLOAM_FIELDS(fadeSpeed, LevelToGo, FadeAudio)

    Routine GoLevel();

protected:
    void fadePicture(Gui& gui);
    void fadeSoundAndLeave();

    FadeOverlay overlay{.fadeDir = FadeOverlay::kDarken, .blackAbove = 0.99f};
    bool once = false;  // the load is on its way
};

// Low enough to count as silence.
inline bool isSilent(float volume) {
    return volume < 0.01f;
}

}  // namespace gloam
