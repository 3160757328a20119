#pragma once

#include "core/captions/caption_line.h"

namespace gloam {

struct texttClass2 {
    int TextTime = 0;  // in half seconds from the start
    std::string Text, TextEng;
    std::string compareWord;  // has no effect
    GLOAM_FIELDS(TextTime, Text, TextEng, compareWord)
};

// Subtitles typed letter by letter at fixed times. One whose time comes while another is showing takes the
// time of the next.
class TextTypeAutoFade final : public CaptionLine {
public:
    std::vector<texttClass2> AutoText;
    int Timer = 0;          // half seconds since the start
    float letterPause = 0;  // at most
    float CleanTime = 0;    // how long a subtitle stays, from its first letter
    float textAlpha = 0;
    GLOAM_MORE_FIELDS(CaptionLine, AutoText, Timer, letterPause, CleanTime, textAlpha)
    GLOAM_METHODS(TypeText, Timerr)

    void onStart() override { startTime = clock().now(); }
    void onFrame() override;
    void onGui(Gui& gui) override { drawLine(gui, TwoLanguageRule(preferences()), textAlpha); }

    Routine TypeText(std::string compareWord);  // for as long as that is the current subtitle
    Routine Timerr();                           // takes the subtitle away again

private:
    void beginNext(Tongue tongue);

    std::string word;  // the whole of the subtitle being typed
    int j = -1;        // its place in the list
    double startTime = 0;
};

}  // namespace gloam
