/*
 * Drives the game's speed from key presses and releases and, in one component, from a flag tested
 * every frame.
 */
#include "components/time/time_controls.h"

namespace gloam {

void GameSpeedSet::onFrame() {
    if (input().pressed(Key::Space) || input().pressed(Key::Menu)) setGameSpeed(*this, GameSpeed);
    if (input().released(Key::Space) || input().released(Key::Menu)) setGameSpeed(*this, 1);
}

void ChangeGameSpeed::onFrame() {
    if (input().pressed(Key::Space) || ChangeSpeed) setGameSpeed(*this, GameSpeed);
    // Felt from the next frame, as this frame's speed is set above.
    if (input().pressed(Key::Right)) GameSpeed += 1;
    if (input().released(Key::Space) || !ChangeSpeed) setGameSpeed(*this, 1);
}

}  // namespace gloam
