/*
 * Moves a black overlay by one step in every GUI pass, and disables the component in the pass that
 * finds the overlay clear.
 */
#include "core/camera/fade_control.h"

namespace gloam {

void FadeControl::onEnable() {
    if (IsItAnimation) IsItFadeIn ? overlay.lighten() : overlay.darken();
}

void FadeControl::onGui(Gui& gui) {
    if (overlay.step(gui, frameTime(), fadeOutTexture) == FadeOverlay::Snap::ToClear) setEnabled(false);
}

Routine FadeControl::fadeOut() {
    co_await overlay.dip();
}

void FadeControl::cutFor(Component& caller) {
    setEnabled(true);
    caller.start(fadeOut());
}

}  // namespace gloam
