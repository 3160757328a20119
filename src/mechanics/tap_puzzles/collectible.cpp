/*
 * Stores a found secret, then plays out its caption, sound and removal.
 */
#include "mechanics/tap_puzzles/collectible.h"

namespace gloam {

void recordCollectible(Preferences& preferences, int number) {
    // Number 7 is kept as item7, so finding it again overwrites the same entry.
    preferences.set(fmt::format("item{}", number), number);
    preferences.save();
}

void ifTouchSetPref::onTap() {
    if (!once2) start(take());
}

void ifTouchSetPref::onGui(Gui& gui) {
    if (gui.drawing() && prompt.guiAlpha > 0) prompt.draw(gui, fmt::format("{}{}", Text, ItemNumber));
}

Routine ifTouchSetPref::take() {
    once2 = true;
    // Saved before the first wait, so leaving during the 4.5 seconds that follow loses nothing.
    recordCollectible(preferences(), ItemNumber);
    log().info(std::to_string(ItemNumber));
    start(Show());
    co_await seconds(1.5f);
    get<AudioSource>()->play();
    co_await seconds(1);
    deactivate(flare);
    disable(get<Sprite>());
    co_await seconds(2);
    object().destroy();
}

}  // namespace gloam
