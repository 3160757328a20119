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
    // fades, it runs alongside: the two move the one opacity together, and each counts.
    Routine text();

protected:
    // The first step, by a tap or after the previous caption: caption j + 1 begins, unless one is showing,
    // the last has begun, no language has been chosen, or a fade is on its way out. An empty caption shows
    // nothing, so the next may begin over its fade-in or its hold; over a fade-out, though, the new fade-in
    // would cancel it step for step and hold the next caption on screen for good.
    void beginNext();
    // text2: the chain starts again from its first caption.
    void rewind();

private:
    virtual std::size_t captionCount() const = 0;
    virtual const std::string& caption(std::size_t index, bool english) const = 0;
    virtual void afterLast() {}
    Tongue tongue() const { return EnglishOrPersianRule(preferences(), LanguageKey::Required); }
    // How many fades are on their way out. Deactivating the object ends them unannounced, so the count
    // starts afresh with each activation.
    int& fadesOut();

    float textAlpha = 0;
    int j = -1;       // the caption begun last
    int numbers = 0;  // captions finished
    int fadesOut_ = 0;
    unsigned fadesOutIn_ = 0;  // the activation of the object that fadesOut_ counts in
    unsigned rewinds_ = 0;     // a rewind ends the routines of the captions that were showing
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
