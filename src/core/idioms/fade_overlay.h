#pragma once

#include "core/idioms/virtual_screen.h"

namespace gloam {

// A black sheet over the whole screen whose opacity moves towards black or clear. It steps in every GUI
// pass, so at speed 1 a fade takes about half a second. A component holds one as `overlay` and lists
// whichever of its fields content may set.
struct FadeOverlay {
    static constexpr int kDarken = 1;
    static constexpr int kLighten = -1;
    // How long a cut waits after starting to darken. It is black well before.
    static constexpr float kCutTime = 1.9f;

    enum class Snap { None, ToBlack, ToClear };

    float fadeSpeed = 1;
    int fadeDir = 0;  // 0 holds
    float alpha = 0;
    int drawDepth = GuiDepth::kFade;
    float blackAbove = 0.9f;

    void darken() { fadeDir = kDarken; }
    void lighten() { fadeDir = kLighten; }
    // The snap makes these exact.
    bool isBlack() const { return alpha >= 1; }
    bool isClear() const { return alpha <= 0; }

    // One GUI pass. It snaps in every pass in which it is at the end it moves towards.
    Snap step(Gui& gui, float frameTime);
    // The same through a picture. With none the sheet is invisible, but it still moves.
    Snap step(Gui& gui, float frameTime, Image texture);

    // Darkens, and starts to lighten after kCutTime.
    Routine dip();

private:
    void advance(Gui& gui, float frameTime);
    Snap snap();
};

}  // namespace gloam
