/*
 * Turns a stored preference or the language into the name of the next scene, which is loaded at
 * once or, in CheckEp1Dl, left in FadeInOut's LevelToGo.
 */
#include "frontend/startup/forks.h"

#include "components/fades/reveals.h"
#include "core/language/rules.h"

namespace gloam {

void PlayerPrefsCheck::onCreate() {
    loadScene(preferences().holds(PrefName, PrefValue) ? "00.Attention" : "00-0.Episodes");
}

void CheckEp1Dl::onCreate() {
    get<FadeInOut>()->LevelToGo = preferences().holds(PrefName, PrefValue) ? AttentionRoom : EpisodeDlRoom;
}

void IfEngGoDonate::onStart() {
    const Tongue tongue = EnglishOrPersianRule(preferences(), LanguageKey::Required);
    if (tongue != Tongue::None) loadScene(textIn(tongue, LevelToGoFa, LevelToGoEn));
}

}  // namespace gloam
