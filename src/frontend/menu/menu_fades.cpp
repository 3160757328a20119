/*
 * Darkens the menu and, for a new game, silences it; touchMenu starts both through goFade and
 * dokme, and reads faded back.
 */
#include "frontend/menu/menu_fades.h"

#include "components/idioms/screen_cover.h"
#include "frontend/menu/main_menu.h"

namespace gloam {

void FadeOut::onLateFrame() {
    const touchMenu& menu = *get<touchMenu>();
    if (!menu.goFade) return;
    const bool newGame = menu.dokme == touchMenu::kNewGame;
    // From -0.1 at a speed of 0.5, passing 1 takes about 2.2 seconds.
    if (FadeOpacity < 1.2f) FadeOpacity += (newGame ? FadeSpeedStart : FadeSpeed) * frameTime();
    // The comparison with 0 can be exact because FadeAudio() clamps done to 1 and so ends on 1 -
    // 1.
    if (FadeOpacity > 1 && (!newGame || audio().masterVolume() == 0)) faded = true;
}

void FadeOut::onGui(Gui& gui) {
    constexpr int kDepth = -700;
    coverScreen(gui, FadeTexture, {Red, Green, Blue, FadeOpacity}, kDepth);
}

void FadeOutAudioMenu::onFrame() {
    if (once || get<touchMenu>()->dokme != touchMenu::kNewGame) return;
    once = true;
    start(FadeAudio(fadeTime, Fade::Out));
}

Routine FadeOutAudioMenu::FadeAudio(float timer, Fade fadeType) {
    for (float done = 0; done < 1;) {
        done = timer > 0 ? clamp01(done + frameTime() / timer) : 1;
        audio().setMasterVolume(fadeType == Fade::In ? done : 1 - done);
        co_await nextFrame();
    }
}

}  // namespace gloam
