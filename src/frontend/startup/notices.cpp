/*
 * Draws the full-screen notice, caption and logo, and rolls the credits. Attention and Credit
 * check in each frame whether to move on; Attention can also do so from onGui(), where its tap
 * arrives.
 */
#include "frontend/startup/notices.h"

#include "components/idioms/screen_cover.h"
#include "frontend/idioms/navigation.h"

namespace gloam {
namespace {

constexpr int kNoticeDepth = 500;
constexpr int kLogoDepth = 1000;

}  // namespace

void Attention::onFrame() {
    Timer += frameTime();
    if (Timer > static_cast<float>(EndTime) || backKeyPressed(*this)) loadScene(LevelToGo);
}

void Attention::onGui(Gui& gui) {
    VirtualScreen::use(gui, kNoticeDepth);
    if (gui.button(VirtualScreen::kWhole, "", MyStyle)) loadScene(LevelToGo);
}

void presentsText::onGui(Gui& gui) {
    gui.color.a = textAlpha;
    VirtualScreen::use(gui);
    const auto caption = [&](float top, std::string_view text) {
        gui.label({xx, top, VirtualScreen::kWidth, VirtualScreen::kHeight}, text, TextSkinEng);
    };
    const Tongue tongue = TwoLanguageRule(preferences());
    // With yy 200 and yKgsFa 30, the Persian caption has its top at 170 and the English one at
    // 200.
    if (tongue == Tongue::Persian) caption(yy - yKgsFa, "KORVEL GAME STUDIO");
    if (tongue == Tongue::English) caption(yy, "A\n V E S S A   K O R V E L\n G A M E");
}

void Logo::onGui(Gui& gui) {
    coverScreen(gui, yourtexture, Color::white(), kLogoDepth);
}

void Credit::onFrame() {
    object().move(0, Speed * frameTime());
    // GoBack is tested first, so without it the back key does not leave either.
    if (GoBack && (y() > CreditExit || backKeyPressed(*this))) loadScene(kExtraMenuScene);
}

}  // namespace gloam
