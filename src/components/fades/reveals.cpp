/*
 * Draws tinted full-screen pictures whose opacity changes with frame time. Reveal thins out in a
 * coroutine, while FadeInOut steps its opacity in onFrame and draws the result in onGui.
 */
#include "components/fades/reveals.h"

#include "components/idioms/screen_cover.h"
#include "core/language/rules.h"

namespace gloam {

void Reveal::draw(Gui& gui, int depth) const {
    coverScreen(gui, FadeTexture, {Red, Green, Blue, FadeOpacity}, depth);
}

Routine Reveal::thinOut() {
    while (FadeOpacity > 0) {
        FadeOpacity -= FadeSpeed * frameTime();
        co_await nextFrame();
    }
    // The last step usually overshoots below zero.
    FadeOpacity = 0;
    setEnabled(false);
}

void FadeInOut::onFrame() {
    // Going past 1 holds the full cover before leaving: at a FadeOutSpeed of 0.5, the climb from 1
    // to 1.3 takes 0.6 seconds.
    constexpr float kLeavingOpacity = 1.3f;
    if (!covering_ && FadeOpacity > 0) FadeOpacity -= FadeInSpeed * frameTime();
    if (covering_ && FadeOpacity < kLeavingOpacity) FadeOpacity += FadeOutSpeed * frameTime();
    // Covering continues from whatever opacity is left, even if the reveal hasn't finished.
    covering_ = timeIsUp_;
    if (covering_ && FadeOpacity >= kLeavingOpacity) leave();
}

void FadeInOut::onGui(Gui& gui) {
    const Color tint = covering_ ? Color{RedOut, GreenOut, BlueOut} : Color{RedIn, GreenIn, BlueIn};
    coverScreen(gui, FadeTexture, tint.withAlpha(FadeOpacity), Reveal::kDepth);
}

Routine FadeInOut::hold() {
    co_await seconds(WaitTime);
    timeIsUp_ = true;
}

void FadeInOut::leave() const {
    if (!ChangeLvlIfEng) return loadScene(LevelToGo);
    const Tongue tongue = PersianOrEnglishRule(preferences(), LanguageKey::Required);
    if (tongue != Tongue::None) loadScene(textIn(tongue, LevelToGo, LevelToGoEn));
}

void Vinteg::onGui(Gui& gui) {
    constexpr int kDepth = -500;
    VirtualScreen::use(gui, kDepth);
    gui.picture(VirtualScreen::kWhole, VintegTexture);
}

}  // namespace gloam
