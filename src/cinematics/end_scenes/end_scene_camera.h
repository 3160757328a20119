#pragma once

#include "core/idioms/fade_overlay.h"

namespace gloam {

// One shot of a cutscene. It takes over as soon as its object becomes active, holds the shot until an end
// condition starts fadeOut, hands back in the dark and switches its object off. It plays once.
class EndSceneCamera : public Component {
public:
    Ref<Object> Player;
    bool FadeIn = false;  // the shot opens from black
    GLOAM_FIELDS(Player, FadeIn)
    GLOAM_METHODS(fadeOut)

    // The overlay darkens, and once it is black the shot hands back. Then it fades back in on the game, or
    // cuts straight to it, and switches its object off. Closings may overlap: each hands back, and the first
    // to finish ends them all.
    virtual Routine fadeOut();

protected:
    enum class Closing { FadeBackIn, Cut };

    explicit EndSceneCamera(Closing closing) : closing_(closing) {}

    virtual void handBack() = 0;

    // With FadeIn the overlay clears; without, it keeps its alpha.
    void reveal();
    // With FadeIn the overlay clears; without, it is clear from the first frame.
    void revealOrClear();

    // The end conditions. Call the last two every frame.
    Routine closeAfter(float WaitTime);
    void closeWithOwnDialogue();
    void closeOnBackKey(bool CanPassScene);

    void hidePlayer(float depth);
    void showPlayer();  // if this hid him, and only once

    // The camera and its whole HUD, also the parts of it that were switched off and not only hidden.
    static void restore(const Ref<Object>& camera);

    FadeOverlay overlay{.alpha = 1};

private:
    Closing closing_;
    bool once = false;    // the own dialogue has ended the shot
    float hiddenBy_ = 0;  // how far down this has moved the player
};

}  // namespace gloam
