/*
 * Runs each button press as a routine that first waits for a delay or a sound and only then loads
 * a scene or opens a link. ButtonGoLevel also saves the preferences after its wait, before it goes
 * to a scene.
 */
#include "frontend/buttons/button_targets.h"

#include "components/idioms/delayed_button_action.h"
#include "frontend/idioms/navigation.h"

namespace gloam {

void ButtonGoLevel::onCreate() {
    if (ContinuGame && !savedScene(world())) object().setActive(false);
}

Routine ButtonGoLevel::GoLevel() {
    if (once) co_return;
    co_await DelayedButtonAction(*this);
    preferences().save();
    loadUnlessEmpty(*this, LevelName);
    once = true;
}

Routine ButtonGoLevel::Continue() {
    if (!ContinuGame || once) co_return;
    co_await DelayedButtonAction(*this);
    preferences().save();
    // The save is looked up anew after the wait, and nothing loads if it names no scene by then.
    if (const auto saved = savedScene(world())) loadScene(*saved);
    once = true;
}

Routine Ui3Menu::ResetScene() {
    co_await DelayedButtonAction(*this);
    reloadScene();
}

Routine Ui3Menu::Exit() {
    co_await DelayedButtonAction(*this);
    loadScene(kMenuScene);
}

Routine Ui3Menu::GoLevel() {
    co_await DelayedButtonAction(*this);
    loadUnlessEmpty(*this, LevelName);
}

Routine OpenUrl::GoUrl() {
    if (once) co_return;
    co_await DelayedButtonAction(*this);
    openLink(*this, UrlAddress);
    once = true;
}

Routine BtnFunction::Reset() {
    clock().setScale(1);
    if (once) co_return;
    co_await sound();
    reloadScene();
    once = true;
}

Routine BtnFunction::Exit() {
    clock().setScale(1);
    // Sets the flag before the wait, so that only the first press plays the sound and loads the
    // menu.
    if (std::exchange(once2, true)) co_return;
    co_await sound();
    loadScene(kMenuScene);
}

Pause BtnFunction::sound() const {
    audio().play(AudioName);
    return seconds(3);
}

}  // namespace gloam
