#pragma once

#include "core/idioms/fading_prompt.h"

namespace gloam {

// Remembers for good that this secret has been found.
void recordCollectible(Preferences& preferences, int number);

// A collectible that one tap takes, announced by a caption.
class ifTouchSetPref final : public Component {
public:
    int ItemNumber = 0;
    std::string Text;  // the caption, which the number follows
    FadingPrompt prompt;
    Ref<Object> flare;   // optional
    bool once2 = false;  // taken
    GLOAM_FIELDS(ItemNumber, Text, prompt.TextStyle, prompt.xx, prompt.yy, prompt.TimeToShow, flare,
                 prompt.guiAlpha, prompt.once, once2)
    GLOAM_METHODS(Show)

    void onTap() override;
    void onGui(Gui& gui) override;

    Routine Show() { co_await prompt.show(0.03f); }

private:
    Routine take();
};

}  // namespace gloam
