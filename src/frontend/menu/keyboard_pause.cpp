/*
 * Pauses the game by setting the clock's scale to 0 and draws a menu of four buttons over it. Keys
 * are read in onFrame, which leaves its results in selectedIndex and clicked. onGui then draws the
 * buttons, acts on the focused one and moves the focus to the selection.
 */
#include "frontend/menu/keyboard_pause.h"

#include "frontend/idioms/navigation.h"

namespace gloam {
namespace {

constexpr Vec2 kLayoutSize{890, 500};
// The names by which the buttons get the focus, from the top.
constexpr std::array<std::string_view, 4> menuOptions{"Tutorial", "Play", "High Scores", "Exit"};

}  // namespace

void PauseMenu::onFrame() {
    if (backKeyPressed(*this)) pause(!isPaused);
    const int before = selectedIndex;
    if (input().pressed(Key::S) || input().pressed(Key::Down)) moveSelection(1);
    if (input().pressed(Key::W) || input().pressed(Key::Up)) moveSelection(-1);
    if (input().pressed(Key::Return)) clicked = true;
    // Drops a Return once the selection moves, so that it can't press the newly selected button.
    if (selectedIndex != before) clicked = false;
}

void PauseMenu::onGui(Gui& gui) {
    gui.setSkin(MySkin);
    gui.scale = gui.screenSize() / kLayoutSize;
    if (!isPaused) return;

    const auto acts = [&](std::string_view name, int slot, const std::string& caption) {
        gui.nameNextButton(name);
        const Rect place{FaseleLeft, static_cast<double>(FaseleUp) + slot, TulDokme, ErtefaDokme};
        return (gui.button(place, caption, gui.skin().style("")) || clicked) && gui.focused() == name;
    };
    acts(menuOptions[0], FaseleDokme1, Dokme1);
    if (acts(menuOptions[1], FaseleDokme2, Dokme2)) close();
    if (acts(menuOptions[2], FaseleDokme3, Dokme3)) {
        close();
        loadScene("05.Level1");
    }
    if (acts(menuOptions[3], FaseleDokme4, Dokme4)) {
        close();
        loadScene(kMainMenuScene);
    }
    gui.focus(menuOptions.at(static_cast<std::size_t>(selectedIndex)));
}

void PauseMenu::pause(bool on) {
    isPaused = on;
    clock().setScale(on ? 0 : 1);
}

void PauseMenu::close() {
    // The menu opens at the top next time. The back key calls pause() alone and so keeps the
    // selection.
    selectedIndex = 0;
    pause(false);
}

void PauseMenu::moveSelection(int by) {
    constexpr int kCount = menuOptions.size();
    // Adding the count keeps the remainder from going negative: up from 0 gives (0 + 4 - 1) % 4 =
    // 3, the last button.
    selectedIndex = (selectedIndex % kCount + kCount + by) % kCount;
}

}  // namespace gloam
