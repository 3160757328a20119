/*
 * Starts subtitles by a clock in half seconds. Each one runs two routines: TypeText adds its
 * letters, and Timerr empties currentWord after CleanTime, which lets onFrame begin another.
 */
#include "core/captions/typed_subtitles.h"

namespace gloam {

void TextTypeAutoFade::onFrame() {
    Timer = truncated((clock().now() - startTime) * 2);
    const Tongue tongue = TwoLanguageRule(preferences());
    for (const texttClass2& entry : AutoText) {
        textAlpha += 0.1f * frameTime();  // so a longer list fades in faster
        if (tongue != Tongue::None && currentWord.empty() && entry.TextTime == Timer) beginNext(tongue);
    }
    // Timer is in half seconds, so this margin lasts 1.5 times CleanTime: with a last TextTime of
    // 20 and a CleanTime of 4, removal comes at Timer 33, after 16.5 seconds.
    if (AutoText.empty() || Timer > AutoText.back().TextTime + 3.0 * CleanTime) remove();
}

void TextTypeAutoFade::beginNext(Tongue tongue) {
    if (j < std::ssize(AutoText) - 1) ++j;
    const texttClass2& subtitle = AutoText.at(j);
    word = textIn(tongue, subtitle.Text, subtitle.TextEng);
    start(TypeText(word));
    start(Timerr());
}

Routine TextTypeAutoFade::TypeText(std::string compareWord) {
    // In UTF-8 the bytes after a letter's first have the form 10xxxxxx. Adding them together with
    // the first keeps half a letter from being drawn.
    const auto continuesLetter = [](char byte) { return (byte & 0xC0) == 0x80; };
    currentWord.clear();
    for (std::size_t next = 0; next < compareWord.size() && word == compareWord;) {
        do {
            currentWord += compareWord[next++];
        } while (next < compareWord.size() && continuesLetter(compareWord[next]));
        co_await seconds(random().range(0, letterPause));
    }
}

Routine TextTypeAutoFade::Timerr() {
    textAlpha = 0;
    co_await seconds(CleanTime);
    currentWord.clear();
}

}  // namespace gloam
