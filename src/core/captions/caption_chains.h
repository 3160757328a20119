#pragma once

#include "core/captions/caption_line.h"

namespace gloam {

// Captions that fade in, stay and fade out, one after another.
class CaptionChain : public CaptionLine {
public:
    float PauseForSeconds = 0;
    float FadeSpeed = 0.1f;  // opacity per second
    GLOAM_MORE_FIELDS(CaptionLine, PauseForSeconds, FadeSpeed)
    GLOAM_METHODS(text)

    void onGui(Gui& gui) override { drawLine(gui, tongue(), textAlpha); }

    // Fades the caption in and out, counts it as finished, and goes on to the next. Called while a caption
    // fades, it does nothing: two fades would fight over the one opacity.
    Routine text();

protected:
    // The first step, by a tap or after the previous caption: caption j + 1 begins, unless one is fading
    // (even with an empty text), the last is kept, or no language has been chosen.
    void beginNext();
    // text2: the chain starts again from its first caption.
    void rewind();

private:
    virtual std::size_t captionCount() const = 0;
    virtual const std::string& caption(std::size_t index, bool english) const = 0;
    virtual void afterLast() {}
    Tongue tongue() const { return EnglishOrPersianRule(preferences(), LanguageKey::Required); }

    float textAlpha = 0;
    int j = -1;             // the caption begun last
    int numbers = 0;        // captions finished
    bool fading_ = false;   // a caption's routine runs, whether its text is empty or not
    unsigned rewinds_ = 0;  // a rewind ends the routine of the caption that was showing
};

struct texttClass {
    std::string Text, TextEng;
    GLOAM_FIELDS(Text, TextEng)
};

// A chain that a tap starts. On a dresser it runs during the close-up only, each time from the beginning.
class TextFadeMonolog final : public CaptionChain {
public:
    std::vector<texttClass> AutoText;
    GLOAM_MORE_FIELDS(CaptionChain, AutoText)
    GLOAM_METHODS(text, text2)

    void onTap() override { beginNext(); }
    void onGui(Gui& gui) override;

    void text2() { rewind(); }

private:
    std::size_t captionCount() const override { return AutoText.size(); }
    const std::string& caption(std::size_t index, bool english) const override;
};

// A chain that starts by itself and is gone afterwards.
class TextFadeSimple final : public CaptionChain {
public:
    std::vector<std::string> Text, TextEng;
    GLOAM_MORE_FIELDS(CaptionChain, Text, TextEng)

    void onStart() override { beginNext(); }

private:
    std::size_t captionCount() const override { return Text.size(); }
    const std::string& caption(std::size_t index, bool english) const override;
    void afterLast() override { remove(); }
};

}  // namespace gloam
