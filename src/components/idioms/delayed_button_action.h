#pragma once

#include "engine/engine.h"

namespace gloam {

// Where every "exit" inside the game leads.
inline constexpr std::string_view kMenuScene = "02.MenuSound";

// A button's click, and the second that it is given to sound before the button acts:
//
//     co_await DelayedButtonAction(*this);
//     loadScene(kMenuScene);
inline Pause DelayedButtonAction(const Component& button, std::string_view cue = "uibtn") {
    button.audio().play(cue);
    return seconds(1);
}

}  // namespace gloam
