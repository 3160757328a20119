#pragma once

#include <string>

#include "engine/engine.h"

namespace gloam {

// The language that a reader ends up with. With None it shows nothing.
enum class Tongue { None, Persian, English, Chinese };

// The preference "lang": "fa", "eng" or "ch". Nothing caches it; a reader asks when it needs to know.
namespace LanguagePreference {

bool exists(const Preferences& preferences);
// Without saving.
void set(Preferences& preferences, Tongue tongue);
void setAndSave(Preferences& preferences, Tongue tongue);

}  // namespace LanguagePreference

// Whether a missing preference gives None or counts like any other unknown value.
enum class LanguageKey { Optional, Required };

// Not every text exists in every language, so each reader follows one of five rules:
//
//                          "fa"      "eng"     "ch"      anything else
//   ThreeLanguageRule      Persian   English   Chinese   None
//   EnglishForChineseRule  Persian   English   English   None
//   EnglishOrPersianRule   Persian   English   Persian   Persian
//   PersianOrEnglishRule   Persian   English   English   English
//   TwoLanguageRule        Persian   English   None      None
Tongue ThreeLanguageRule(const Preferences& preferences);
Tongue EnglishForChineseRule(const Preferences& preferences);
Tongue EnglishOrPersianRule(const Preferences& preferences, LanguageKey key = LanguageKey::Optional);
Tongue PersianOrEnglishRule(const Preferences& preferences, LanguageKey key = LanguageKey::Optional);
Tongue TwoLanguageRule(const Preferences& preferences);

// The member of a set of parallel texts for that language; empty for None.
const std::string& textIn(Tongue tongue, const std::string& persian, const std::string& english,
                          const std::string& chinese);
const std::string& textIn(Tongue tongue, const std::string& persian, const std::string& english);

// What to hand to a label: Persian shaped into lines of at most `lineLength`, anything else as it is.
std::string displayed(Tongue tongue, const std::string& text, int lineLength = 99);

// The same for a text that stays up for a while: it is shaped again only when it changes.
class DisplayedText {
public:
    const std::string& operator()(Tongue tongue, const std::string& text, int lineLength = 99);

private:
    std::string text_, shaped_;
    int lineLength_ = 0;
};

// Some English texts write "//" for a line break.
void expandLineBreaks(std::string& text);

}  // namespace gloam
