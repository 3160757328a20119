#pragma once

#include "core/idioms/hand_off.h"
#include "core/idioms/virtual_screen.h"

// The button in the bottom left corner that switches whatever ability the scene gives the player.
namespace gloam::AbilityButton {

inline constexpr Rect kPlace{12, 410, 64, 64};

// Not while the game is paused or shown through another camera.
inline bool available(const Ref<Camera>& mainCamera) {
    return mainCamera && !HudLayers(mainCamera).paused();
}

// True when it is clicked.
inline bool draw(Gui& gui, Image icon) {
    VirtualScreen::use(gui, GuiDepth::kItemBar);
    return gui.button(kPlace, icon, gui.skin().style(""));
}

}  // namespace gloam::AbilityButton
