/*
 * Three separate per-frame behaviours that share no state: letterbox bars, a key that leaves the
 * movie scene, and a camera placed from its record.
 */
#include "cinematics/shots/shot_props.h"

#include "core/idioms/virtual_screen.h"

namespace gloam {

void BlackBar::onGui(Gui& gui) {
    constexpr int kLetterboxDepth = -600;
    VirtualScreen::use(gui, kLetterboxDepth);
    gui.picture({-150, -20, 1100, upBar}, BlackTex);
    // The negative height grows upwards from 500: a downBar of 60 reaches 440, as an upBar of 60
    // reaches down to 40.
    gui.picture({-150, 500, 1100, -downBar}, BlackTex);
}

void PlayMovie::onFrame() {
    if (input().pressed(Key::Escape)) loadScene(LevelToGo);
}

void CameraDialogue::onFrame() {
    if (CinematicD.empty()) throw std::out_of_range("CinematicD needs a record");
    // Starts from the same fixed point in each frame, so MoveSpeed is a distance here and not a
    // rate.
    object().setPosition(moveTowards(Vec3(0, 0, -2), Vec3(2, 2, -2), CinematicD.front().MoveSpeed));
}

}  // namespace gloam
