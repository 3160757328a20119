/*
 * Draws one caption in the style of its language. Derived classes own the timing: they fill
 * currentWord, pass in the opacity, and clear currentWord to take the line away, since an empty
 * one is not drawn.
 */
#pragma once

#include "core/idioms/virtual_screen.h"
#include "core/language/rules.h"

namespace gloam {

// One line of text across the picture, in Persian or English.
class CaptionLine : public Component {
public:
    float xx = 0, yy = 0;
    Style TextStyle, TextStyleEng;
    GLOAM_FIELDS(xx, yy, TextStyle, TextStyleEng)

protected:
    void drawLine(Gui& gui, Tongue tongue, float alpha) const {
        if (!gui.drawing() || tongue == Tongue::None || currentWord.empty()) return;
        VirtualScreen::use(gui, GuiDepth::kCaption);
        gui.color.a = alpha;
        gui.label({xx, yy, VirtualScreen::kWidth, 50}, displayed(tongue, currentWord),
                  tongue == Tongue::English ? TextStyleEng : TextStyle);
    }

    std::string currentWord;
};

}  // namespace gloam
