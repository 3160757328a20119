#pragma once

#include <optional>

#include "core/idioms/links.h"
#include "core/language/rules.h"

// The ways from one front-end scene to the next.
namespace gloam {

inline constexpr std::string_view kMainMenuScene = "03.MainMenu";
inline constexpr std::string_view kExtraMenuScene = "04.Extra";

// The scene to continue from. A save that names no scene of the pack counts as none.
inline std::optional<std::string> savedScene(const World& world) {
    const std::string& name = world.preferences().text("GameLevel");
    return world.pack().hasScene(name) ? std::optional(name) : std::nullopt;
}

// Loads the Persian scene for "fa" and the other one for any other language. With none set, it stays.
inline void loadByLanguage(const Component& from, const std::string& persian, const std::string& other) {
    const Tongue tongue = PersianOrEnglishRule(from.preferences(), LanguageKey::Required);
    if (tongue != Tongue::None) from.loadScene(textIn(tongue, persian, other));
}

inline void loadUnlessEmpty(const Component& from, std::string_view scene) {
    if (!scene.empty()) from.loadScene(scene);
}

inline bool backKeyPressed(const Component& listener) {
    return listener.input().pressed(Key::Escape);
}

}  // namespace gloam
