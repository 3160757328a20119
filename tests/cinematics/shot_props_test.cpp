/*
 * Plays a film object and a dialogue camera on a bare stage and checks the scene or the position
 * they lead to.
 */
#include "support/room.h"

namespace gloam {
namespace {

TEST(ShotProps, AMovieMovesOnAtOnce) {
    Stage stage;
    stage.writeScene("Next");
    stage.load("[{name: Film, components: {PlayMovie: {LevelToGo: Next}}}]");
    stage.play("frames 1\nexpect scene == \"Next\"");
}

TEST(ShotProps, ADialogueCameraStandsOnItsDiagonal) {
    Stage stage;
    stage.load(
        "[{name: Shot, components: {CameraDialogue: {CinematicD: [{MoveSpeed: 1}, {MoveSpeed: 2}]}}}]");
    // 0.707 is 1 / √2, the x of a point one unit along the diagonal.
    stage.play(R"(
        wait 1
        expect Shot:x == 0.707 +- 0.001
        set Shot:CameraDialogue.CinematicD[0].MoveSpeed 9
        frames 1
        expect Shot:y == 2
    )");
}

}  // namespace
}  // namespace gloam
