#include "core/captions/caption_chains.h"

#include "core/camera/close_ups.h"

namespace gloam {

void CaptionChain::beginNext() {
    if (!currentWord.empty() || tongue() == Tongue::None || begun_ >= captionCount()) return;
    currentWord = caption(begun_++, tongue() == Tongue::English);
    start(text());
}

Routine CaptionChain::text() {
    const unsigned round = round_;
    while (round == round_ && textAlpha < 1) {
        textAlpha += FadeSpeed * frameTime();
        co_await seconds(0.01f);
    }
    co_await seconds(PauseForSeconds);
    while (round == round_ && textAlpha > 0) {
        textAlpha -= FadeSpeed * frameTime();
        co_await seconds(0.01f);
    }
    if (round != round_) co_return;
    if (begun_ < captionCount()) {
        currentWord.clear();
        beginNext();
    } else {
        afterLast();
    }
}

void CaptionChain::rewind() {
    ++round_;
    begun_ = 0;
    textAlpha = 0;
    currentWord.clear();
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
