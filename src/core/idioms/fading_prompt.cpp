/*
 * Fades a prompt in, holds it and fades it out; the timed kind then destroys its own object.
 */
#include "core/idioms/fading_prompt.h"

#include "core/idioms/virtual_screen.h"

namespace gloam {

Routine FadingPrompt::show(float step) {
    guiAlpha = 0;
    // The step is per wait of 0.01 seconds, not per second: 0.25 takes four waits. It must be
    // above 0, or the loop never ends.
    while (guiAlpha < 1) {
        co_await seconds(0.01f);
        guiAlpha = moveTowards(guiAlpha, 1, step);
    }
    once = true;
    co_await seconds(TimeToShow);
    while (guiAlpha > 0) {
        co_await seconds(0.01f);
        guiAlpha = moveTowards(guiAlpha, 0, step);
    }
    once = false;
}

void FadingPrompt::draw(Gui& gui, std::string_view text) const {
    VirtualScreen::use(gui, GuiDepth::kPrompt);
    gui.color.a = guiAlpha;
    gui.label({xx, yy, 0, 0}, text, TextStyle);
}

Routine TimedPrompt::showAndGo() {
    co_await seconds(WaitToShow);
    co_await prompt.show();
    object().destroy();
}

}  // namespace gloam
