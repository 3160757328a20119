#include "core/captions/caption_chains.h"

#include "core/camera/close_ups.h"
#include "core/idioms/count_up.h"

namespace gloam {

void CaptionChain::beginNext() {
    const auto next = static_cast<std::size_t>(j + 1);
    if (fading_ || !currentWord.empty() || tongue() == Tongue::None || next >= captionCount()) return;
    ++j;
    currentWord = caption(next, tongue() == Tongue::English);
    start(text());
}

Routine CaptionChain::text() {
    if (fading_) co_return;
    fading_ = true;
    const unsigned rewinds = rewinds_;
    while (rewinds == rewinds_ && textAlpha < 1) {
        textAlpha += FadeSpeed * frameTime();
        co_await seconds(0.01f);
    }
    co_await seconds(PauseForSeconds);
    while (rewinds == rewinds_ && textAlpha > 0) {
        textAlpha -= FadeSpeed * frameTime();
        co_await seconds(0.01f);
    }
    if (rewinds != rewinds_) co_return;
    fading_ = false;
    countUp(numbers);
    if (static_cast<std::size_t>(numbers) < captionCount()) {
        currentWord.clear();
        beginNext();
    } else {
        afterLast();
    }
}

void CaptionChain::rewind() {
    ++rewinds_;
    fading_ = false;
    numbers = 0;
    j = -1;
    currentWord.clear();
    textAlpha = 0;
}

void TextFadeMonolog::onGui(Gui& gui) {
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
