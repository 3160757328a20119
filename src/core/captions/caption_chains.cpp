#include "core/captions/caption_chains.h"

#include <utility>

#include "core/camera/close_ups.h"
#include "core/idioms/count_up.h"

namespace gloam {

// Plays a list of captions as a chain: beginNext picks a caption and starts text, which fades it
// in, holds it, fades it out, counts it and calls beginNext again or, after the last, afterLast.
// Several text routines may overlap, so they share one opacity and the count of fades on their way
// out.
void CaptionChain::beginNext() {
    const auto next = static_cast<std::size_t>(j + 1);
    if (fadesOut() > 0 || !currentWord.empty() || tongue() == Tongue::None || next >= captionCount()) return;
    ++j;
    currentWord = caption(next, tongue() == Tongue::English);
    start(text());
}

Routine CaptionChain::text() {
    // A rewind changes rewinds_, so this copy no longer matches and the routine ends. It must not
    // reach the decrement below then: the rewind has already set the count to 0, and it would drop
    // to -1.
    const unsigned rewinds = rewinds_;
    while (rewinds == rewinds_ && textAlpha < 1) {
        textAlpha += FadeSpeed * frameTime();
        co_await seconds(0.01f);
    }
    co_await seconds(PauseForSeconds);
    if (rewinds != rewinds_) co_return;
    ++fadesOut();
    while (rewinds == rewinds_ && textAlpha > 0) {
        textAlpha -= FadeSpeed * frameTime();
        co_await seconds(0.01f);
    }
    if (rewinds != rewinds_) co_return;
    --fadesOut();
    countUp(numbers);
    if (static_cast<std::size_t>(numbers) < captionCount()) {
        currentWord.clear();
        beginNext();
    } else {
        afterLast();
    }
}

int& CaptionChain::fadesOut() {
    if (std::exchange(fadesOutIn_, object().activation()) != object().activation()) fadesOut_ = 0;
    return fadesOut_;
}

void CaptionChain::rewind() {
    ++rewinds_;
    fadesOut_ = 0;
    numbers = 0;
    j = -1;
    currentWord.clear();
    textAlpha = 0;
}

void TextFadeMonolog::onGui(Gui& gui) {
    // While the close-up is idle this rewinds in every GUI pass, which keeps the chain at its
    // beginning until a tap clears `once`.
    if (const auto closeUp = get<ZoomIfTouchDresser>(); closeUp && closeUp->once) text2();
    CaptionChain::onGui(gui);
}

const std::string& TextFadeMonolog::caption(std::size_t index, bool english) const {
    return english ? AutoText.at(index).TextEng : AutoText.at(index).Text;
}

const std::string& TextFadeSimple::caption(std::size_t index, bool english) const {
    return (english ? TextEng : Text).at(index);
}

}  // namespace gloam
