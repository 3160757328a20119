/*
 * Draws a page of labels and links, and a running count of seconds, anew in each GUI pass.
 */
#include "core/captions/captions.h"

#include "core/idioms/count_up.h"
#include "core/idioms/links.h"
#include "core/idioms/virtual_screen.h"
#include "core/language/rules.h"

namespace gloam {

void TextStatic::onGui(Gui& gui) {
    const Tongue tongue = TwoLanguageRule(preferences());
    if (tongue == Tongue::None) return;
    VirtualScreen::use(gui);
    const Style& style = tongue == Tongue::English ? EngStyle : TextStyle;
    for (TextClass& entry : Textt) {
        // Changes the entry in place, so it has to come before `text` is taken from it.
        if (tongue == Tongue::English) expandLineBreaks(entry.TextEng);
        const std::string& text = textIn(tongue, entry.Text, entry.TextEng);
        if (entry.IsLink) {
            // Kept outside the drawing() test that guards the labels, so that the button also gets
            // the passes that do not draw.
            if (gui.button({entry.xx, entry.yy, VirtualScreen::kWidth, 60}, text, style))
                openLink(*this, entry.Link);
        } else if (gui.drawing()) {
            gui.label({entry.xx, entry.yy, VirtualScreen::kWidth, VirtualScreen::kHeight},
                      entry.IsPersian ? displayed(tongue, text, entry.LineLength) : text, style);
        }
    }
}

Routine ShowTime::count() {
    while (true) {
        // Counts before it waits, so from the default of -1 the first number is 0.
        countUp(Second);
        co_await seconds(1);
    }
}

void ShowTime::onGui(Gui& gui) {
    VirtualScreen::use(gui, GuiDepth::kFade);
    gui.label(VirtualScreen::kWhole, fmt::format("Time{}", Second), TextStyle);
}

}  // namespace gloam
