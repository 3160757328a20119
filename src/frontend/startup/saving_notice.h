#pragma once

#include <optional>
#include <string>

#include "engine/platform/preferences.h"

namespace gloam {

// What the window tells a player whose progress this copy of the game will not keep, in the player's
// language (English before one is chosen): why, and below it the file or folder that it is about. Persian
// comes shaped for drawing.
struct SavingNotice {
    std::string text;
    std::string font;  // the one that the game's Persian labels use, or the default
};

// Nothing while this copy saves.
std::optional<SavingNotice> savingNotice(const Preferences& preferences);

}  // namespace gloam
