/*
 * Fades picture and sound side by side, then starts the delayed load once both conditions are met.
 */
#include "components/idioms/level_transition_fade.h"

namespace gloam {

Routine LevelTransitionFade::GoLevel() {
    co_await seconds(1);
    loadScene(LevelToGo);
}

void LevelTransitionFade::fadePicture(Gui& gui) {
    overlay.fadeSpeed = fadeSpeed / 10;
    overlay.step(gui, frameTime());
}

void LevelTransitionFade::fadeSoundAndLeave() {
    const float volume = audio().masterVolume();
    // At fadeSpeed 1, full volume takes about eight seconds to fade.
    if (volume > 0) audio().setMasterVolume(volume - fadeSpeed * frameTime() / 8);
    if (once || !overlay.isBlack() || (FadeAudio && !isSilent(audio().masterVolume()))) return;
    start(GoLevel());
    // Keeps later frames from starting a second load.
    once = true;
}

}  // namespace gloam
