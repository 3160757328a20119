#pragma once

#include "core/idioms/fade_overlay.h"

namespace gloam {

// The main camera's fade through black. It switches itself off once it has lightened, so enable it first.
class FadeControl final : public Component {
public:
    Image fadeOutTexture;
    FadeOverlay overlay;
    bool IsItFadeIn = false;
    bool IsItAnimation = false;  // enabling it starts a fade, in or out
    GLOAM_FIELDS(fadeOutTexture, overlay.fadeSpeed, overlay.drawDepth, overlay.alpha, IsItFadeIn,
                 IsItAnimation)
    GLOAM_METHODS(fadeIn, fadeOut, fadeOutNoTime)

    void onEnable() override;
    void onGui(Gui& gui) override;

    void fadeIn() { overlay.lighten(); }
    Routine fadeOut();  // and in again
    void fadeOutNoTime() { overlay.darken(); }

    // Enables this and starts fadeOut as a routine of `caller`.
    void cutFor(Component& caller);
};

}  // namespace gloam
