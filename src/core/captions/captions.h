#pragma once

#include "core/idioms/fading_prompt.h"

// Plain texts over the picture.
namespace gloam {

// A hint that is shown once, as it is written, whatever the language.
class TextPrompt final : public TimedPrompt {
public:
    std::string Text;
    GLOAM_MORE_FIELDS(TimedPrompt, Text)

    void onGui(Gui& gui) override { prompt.draw(gui, Text); }
};

struct TextClass {
    std::string Text, TextEng;  // in English, "//" breaks the line
    int LineLength = 0;
    float xx = 0, yy = 0;
    bool IsPersian = false;  // `Text` needs shaping; a link's never gets it
    bool IsLink = false;
    std::string Link;
    GLOAM_FIELDS(Text, TextEng, LineLength, xx, yy, IsPersian, IsLink, Link)
};

// A page of labels and links, such as the credits.
class TextStatic final : public Component {
public:
    std::vector<TextClass> Textt;
    Style TextStyle, EngStyle;
    GLOAM_FIELDS(Textt, TextStyle, EngStyle)

    void onGui(Gui& gui) override;
};

// Counts the seconds in a corner of the screen.
class ShowTime final : public Component {
public:
    int Second = -1;
    Style TextStyle;
    GLOAM_FIELDS(Second, TextStyle)

    void onStart() override { start(count()); }
    void onGui(Gui& gui) override;

private:
    Routine count();
};

// Draws nothing, but scenes may carry it.
class TextTypeClick final : public Component {
public:
    float xx = 0, yy = 0;
    Style TextStyle;
    std::vector<std::string> Text;
    GLOAM_FIELDS(xx, yy, TextStyle, Text)
};

}  // namespace gloam
