/*
 * Turns the stored language code into a Tongue, and a Tongue into the text to show.
 * ThreeLanguageRule alone compares codes and the other rules remap its answer, so a new code
 * belongs there and in LanguagePreference::set. Readers then pick a text with textIn and pass it
 * through displayed, or through DisplayedText if they draw it repeatedly.
 */
#include "core/language/rules.h"

#include "core/language/persian_fix.h"

namespace gloam {
namespace {

constexpr std::string_view kKey = "lang";

bool isMissing(const Preferences& preferences, LanguageKey key) {
    return key == LanguageKey::Required && !LanguagePreference::exists(preferences);
}

}  // namespace

bool LanguagePreference::exists(const Preferences& preferences) {
    return preferences.has(kKey);
}

void LanguagePreference::set(Preferences& preferences, Tongue tongue) {
    // The literals become temporary strings and textIn returns a reference to one of them, valid
    // only until this statement ends.
    preferences.set(kKey, textIn(tongue, "fa", "eng", "ch"));
}

void LanguagePreference::setAndSave(Preferences& preferences, Tongue tongue) {
    set(preferences, tongue);
    preferences.save();
}

Tongue ThreeLanguageRule(const Preferences& preferences) {
    const std::string& code = preferences.text(kKey);
    if (code == "fa") return Tongue::Persian;
    if (code == "eng") return Tongue::English;
    return code == "ch" ? Tongue::Chinese : Tongue::None;
}

Tongue EnglishForChineseRule(const Preferences& preferences) {
    const Tongue chosen = ThreeLanguageRule(preferences);
    return chosen == Tongue::Chinese ? Tongue::English : chosen;
}

Tongue EnglishOrPersianRule(const Preferences& preferences, LanguageKey key) {
    // Has to come first: below, a missing preference would count as Persian.
    if (isMissing(preferences, key)) return Tongue::None;
    return ThreeLanguageRule(preferences) == Tongue::English ? Tongue::English : Tongue::Persian;
}

Tongue PersianOrEnglishRule(const Preferences& preferences, LanguageKey key) {
    if (isMissing(preferences, key)) return Tongue::None;
    return ThreeLanguageRule(preferences) == Tongue::Persian ? Tongue::Persian : Tongue::English;
}

Tongue TwoLanguageRule(const Preferences& preferences) {
    const Tongue chosen = ThreeLanguageRule(preferences);
    return chosen == Tongue::Chinese ? Tongue::None : chosen;
}

const std::string& textIn(Tongue tongue, const std::string& persian, const std::string& english,
                          const std::string& chinese) {
    // Static, because the caller gets a reference that must outlive this call.
    static const std::string kNothing;
    switch (tongue) {
        case Tongue::Persian: return persian;
        case Tongue::English: return english;
        case Tongue::Chinese: return chinese;
        case Tongue::None: break;
    }
    return kNothing;
}

const std::string& textIn(Tongue tongue, const std::string& persian, const std::string& english) {
    // English stands in for Chinese, so only None gives an empty text.
    return textIn(tongue, persian, english, english);
}

std::string displayed(Tongue tongue, const std::string& text, int lineLength) {
    return tongue == Tongue::Persian ? PersianFix::Persian::Fix(text, lineLength) : text;
}

void expandLineBreaks(std::string& text) {
    text = replaceAll(std::move(text), "//", "\n");
}

const std::string& DisplayedText::operator()(Tongue tongue, const std::string& text, int lineLength) {
    // Hands back the caller's own string, so the result lives no longer than the argument. For
    // Persian it refers to shaped_, which the next reshaping overwrites.
    if (tongue != Tongue::Persian) return text;
    if (shaped_.empty() || text != text_ || lineLength != lineLength_) {
        text_ = text;
        lineLength_ = lineLength;
        shaped_ = displayed(tongue, text, lineLength);
    }
    return shaped_;
}

}  // namespace gloam
