#pragma once

#include "engine/engine.h"

namespace gloam {

// Texts, buttons and panels are laid out on a screen of this size, whatever the real one is.
struct VirtualScreen {
    static constexpr float kWidth = 800;
    static constexpr float kHeight = 480;
    static constexpr Rect kWhole{0, 0, kWidth, kHeight};

    // Whatever the component draws from here on is in virtual units.
    static void use(Gui& gui) { gui.scale = gui.screenSize() / Vec2(kWidth, kHeight); }
    static void use(Gui& gui, int depth) {
        gui.depth = depth;
        use(gui);
    }
};

// The real screen, for an unscaled GUI.
inline Rect wholeScreen(const Gui& gui) {
    return {0, 0, gui.screenSize().x, gui.screenSize().y};
}

// What covers what. A lower depth draws on top.
namespace GuiDepth {

inline constexpr int kPrompt = -1100;  // and the pause menu
inline constexpr int kFade = -1000;    // and dialogues and remarks
inline constexpr int kCaption = -990;
inline constexpr int kItemBar = -800;  // and the other buttons along the bottom

}  // namespace GuiDepth
}  // namespace gloam
