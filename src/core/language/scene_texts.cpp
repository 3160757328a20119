/*
 * Fills or shapes the text of each component's object: Persian is shaped, and where
 * EnglishOrPersianRule gives English, the English text, font and size replace it.
 */
#include "core/language/scene_texts.h"

#include "core/language/rules.h"

namespace gloam {

void PersianUiText::onStart() {
    std::string& text = get<UiText>()->text;
    // Reads and writes the same label, so a second run would shape words already turned round.
    text = PersianFix::Persian::Fix(text, Limit);
}

void SampleFa::onCreate() {
    get<UiText>()->text = PersianFix::Persian::Fix(test, PersianFix::Persian::kOneLine);
}

bool EnglishOverride::applies() const {
    return EnglishOrPersianRule(preferences()) == Tongue::English;
}

void LanguageUiText::apply() const {
    if (!applies()) return;
    if (const auto shaper = get<PersianUiText>()) {
        shaper->setEnabled(false);  // or it would still start before it is gone
        shaper->remove();
    }
    writeTo(*get<UiText>());
}

void Language3dText::onCreate() {
    if (!applies()) return;
    expandLineBreaks(EngText);
    writeTo(*get<TextMesh>());
}

}  // namespace gloam
