#pragma once

#include "core/idioms/fade_overlay.h"

namespace gloam {

// A cutscene camera's fade. It opens from black by itself; after that, others steer it.
class CamFade final : public Component {
public:
    FadeOverlay overlay{.fadeDir = FadeOverlay::kLighten, .alpha = 1};
    GLOAM_FIELDS(overlay.fadeSpeed, overlay.alpha, overlay.fadeDir)

    void onGui(Gui& gui) override { overlay.step(gui, frameTime()); }
};

// A fade that stays black until a clip's event tells it otherwise.
class FadeInOutCinematic final : public Component {
public:
    Image fadeOutTexture;
    FadeOverlay overlay{.alpha = 1};
    GLOAM_FIELDS(fadeOutTexture, overlay.fadeSpeed, overlay.alpha)
    GLOAM_METHODS(fadeIn, fadeOut)

    void onGui(Gui& gui) override { overlay.step(gui, frameTime(), fadeOutTexture); }

    void fadeIn() { overlay.lighten(); }
    Routine fadeOut() { co_await overlay.dip(); }  // and in again
};

// A black sheet whose opacity a clip keys.
class FadeByAnim final : public Component {
public:
    FadeOverlay overlay;
    GLOAM_FIELDS(overlay.alpha)

    void onGui(Gui& gui) override { overlay.step(gui, frameTime()); }
};

}  // namespace gloam
