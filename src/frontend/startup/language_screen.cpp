/*
 * Stores the language and moves on to the next scene: LangSetter as soon as it is created,
 * Language once DelayedButtonAction has finished.
 */
#include "frontend/startup/language_screen.h"

#include "components/idioms/delayed_button_action.h"
#include "frontend/idioms/navigation.h"

namespace gloam {

void LangSetter::onCreate() {
    LanguagePreference::setAndSave(preferences(), SetToFarsi ? Tongue::Persian : Tongue::English);
    if (!SetToFarsi && world().sceneName() == "00.00.God") loadScene(SceneName);
}

Routine Language::choose(Tongue tongue) {
    co_await DelayedButtonAction(*this);
    // Stored before the load, so that the next scene already finds the new language.
    LanguagePreference::setAndSave(preferences(), tongue);
    loadUnlessEmpty(*this, LevelName);
}

Routine Language::GoLevel2() {
    co_await DelayedButtonAction(*this);
    preferences().save();
    loadUnlessEmpty(*this, ExtraLevelName);
}

}  // namespace gloam
