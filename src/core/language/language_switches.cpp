/*
 * Stores the language, or shows objects and picks scenes by it. The readers ask a rule at the
 * moment they run, so a later change of language reaches them only with their next event or call.
 */
#include "core/language/language_switches.h"

namespace gloam {

void LanguageSet::onCreate() {
    if (Farsi) LanguagePreference::setAndSave(preferences(), Tongue::Persian);
    // Comes second, so that it overwrites Persian when both flags are set.
    if (English) LanguagePreference::setAndSave(preferences(), Tongue::English);
}

void LanguageActivObj::choose() const {
    const Tongue tongue = TwoLanguageRule(preferences());
    if (tongue == Tongue::None) return;
    if (FarsiObj) FarsiObj->setActive(tongue == Tongue::Persian);
    if (EnglishObj) EnglishObj->setActive(tongue == Tongue::English);
}

void IfLangChange::onCreate() {
    const Tongue tongue = PersianOrEnglishRule(preferences(), LanguageKey::Required);
    // This condition hides the object in whatever language. Nothing here switches it on again once
    // "end" is "1".
    const bool tooEarly = ActivIfFinsih && !preferences().holds("end", "1");
    if (tooEarly || (tongue == Tongue::English && DeactivIfEng) || (tongue == Tongue::Persian && DeactivIfFa))
        object().setActive(false);
}

void ifLangGoLevel::GoLevel() {
    // Until a language has been stored, the call does nothing.
    if (LanguagePreference::exists(preferences())) start(leaveInASecond());
}

Routine ifLangGoLevel::leaveInASecond() {
    co_await seconds(1);
    // Read after the wait, so a language changed within that second still counts. An empty scene
    // name keeps the player where he is.
    const std::string& scene = textIn(PersianOrEnglishRule(preferences()), SceneToGoFa, SceneToGoEn);
    if (!scene.empty()) loadScene(scene);
}

}  // namespace gloam
