#pragma once

#include "core/idioms/fade_overlay.h"

namespace gloam {

// One shot of a cutscene. It takes over as soon as its object becomes active, holds the shot until something
// starts fadeOut, hands back in the dark and switches its object off. It plays once.
class EndSceneCamera : public Component {
public:
    Ref<Object> Player;
    bool FadeIn = false;  // the shot opens from black
    GLOAM_FIELDS(Player, FadeIn)
    GLOAM_METHODS(fadeOut)

    // Closings may overlap; the first to finish ends them all by switching the object off.
    virtual Routine fadeOut() = 0;

protected:
    virtual void handBack() = 0;

    Routine handBackInTheDark();
    Routine closeAfter(float wait);
    // Call it every frame.
    void closeWithOwnDialogue();

    FadeOverlay overlay{.alpha = 1};

private:
    bool dialogueSeenOut = false;
};

// A shot that cuts straight back to the game. Without FadeIn its overlay stays at `alpha` until the closing.
class CuttingEndScene : public EndSceneCamera {
public:
    Image fadeOutTexture;
    GLOAM_MORE_FIELDS(EndSceneCamera, fadeOutTexture, overlay.fadeSpeed, overlay.alpha)

    void onGui(Gui& gui) override { overlay.step(gui, frameTime(), fadeOutTexture); }
    Routine fadeOut() override;

protected:
    void reveal();
    // The camera and its whole HUD, also the parts of it that were switched off and not only hidden.
    static void restore(const Ref<Object>& camera);
};

// One that closes after a time, or sooner by the back key.
class SkippableEndScene : public CuttingEndScene {
public:
    float WaitTime = 0;
    bool CanPassScene = false;  // allows the back key
    GLOAM_MORE_FIELDS(CuttingEndScene, WaitTime, CanPassScene)

    void onFrame() override;

protected:
    void revealAndHold();
};

}  // namespace gloam
