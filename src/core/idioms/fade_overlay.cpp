/*
 * Each pass moves the opacity, draws the sheet and only then snaps, so an exact 0 or 1 is first
 * drawn in the following pass.
 */
#include "core/idioms/fade_overlay.h"

namespace gloam {

FadeOverlay::Snap FadeOverlay::step(Gui& gui, float frameTime) {
    advance(gui, frameTime);
    gui.fill(wholeScreen(gui));
    return snap();
}

FadeOverlay::Snap FadeOverlay::step(Gui& gui, float frameTime, Image texture) {
    advance(gui, frameTime);
    gui.picture(wholeScreen(gui), texture);
    return snap();
}

Routine FadeOverlay::dip() {
    darken();
    co_await seconds(kCutTime);
    lighten();
}

void FadeOverlay::advance(Gui& gui, float frameTime) {
    alpha = clamp01(alpha + fadeSpeed * static_cast<float>(fadeDir) * frameTime);
    gui.color = Color::black(alpha);
    gui.depth = drawDepth;
}

FadeOverlay::Snap FadeOverlay::snap() {
    constexpr float kClearBelow = 0.02f;
    // With the default blackAbove, an opacity of 0.91 jumps to 1 while darkening, but is left
    // alone while lightening.
    if (fadeDir == kDarken && alpha > blackAbove) {
        alpha = 1;
        return Snap::ToBlack;
    }
    if (fadeDir == kLighten && alpha < kClearBelow) {
        alpha = 0;
        return Snap::ToClear;
    }
    return Snap::None;
}

}  // namespace gloam
