/*
 * Fixes the language and the Low preset at the start of a run, and turns effects off on a camera
 * once the preset is Low. FirstSceneCodes sets the language in onCreate because onStart picks the
 * next scene by it.
 */
#include "frontend/graphics/presets.h"

#include "core/idioms/graphic_preset.h"
#include "frontend/idioms/navigation.h"

namespace gloam {

void FirstSceneCodes::onCreate() {
    if (Farsi) LanguagePreference::setAndSave(preferences(), Tongue::Persian);
    if (English) LanguagePreference::setAndSave(preferences(), Tongue::English);
}

void FirstSceneCodes::onStart() {
    if (Pre) {
        preferences().set("Pre", "true");
        // Only fills in a missing score, so an existing one is kept.
        if (!preferences().has("GameScore")) preferences().set("GameScore", 0);
    }
    screen().display().keepAwake();
    GraphicPreset::storeNativeSize(world());
    GraphicPreset::applyResolution(world(), GraphicPreset::Level::Low);
    GraphicPreset::store(preferences(), GraphicPreset::Level::Low);
    loadByLanguage(*this, LevelToGoFa, LevelToGoEn);
}

void DisableEffects::onFrame() {
    if (once || !LowGraphicsSetup(world(), object())) return;
    disable(get<Grain>());
    setEnabled(false);
    once = true;
}

}  // namespace gloam
