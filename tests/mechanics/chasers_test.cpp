/*
 * Puts one chasing component at a time on an object named Jinn and checks how far it gets and
 * whether the player is caught. The loader places both along x, supplies clips of set lengths, and
 * writes the scene that a catch leads to.
 */
#include "support/room.h"

namespace gloam {
namespace {

void loadJinn(Room& room, float x, std::string_view component, float playerX = 0) {
    room.writeScene("Level01.GameOver");
    room.load(fmt::format(R"(
        - name: Jinn
          position: [{}, 0]
          components:
            {}
            ClipPlayer:
              clips: {{JinGoUp: {{length: 1}}, JinCinematicA: {{length: 1}}, JinRun: {{length: 1, loop: true}},
                      JinGetSinaA: {{length: 1}}, JinInTrap: {{length: 1}}}})",
                          x, component),
              fmt::format("position: [{}, 0]", playerX));
}

TEST(Jinn, CatchesAPlayerWhoStandsStill) {
    Room room;
    loadJinn(room, 3, "JinWalker: {speed: 2, Player: Player}");
    // From 3 at speed 2 it needs about 1.26 seconds to reach 0.48, just inside half a unit. The
    // scene changes between 0.35 and 0.45 seconds after the catch.
    room.play(R"(
        until Player:PointGo2.enabled == false within 2
        expect Jinn:x == 0.48 +- 0.02
        expect played:yell == 1
        expect Cam:TouchPauseMenu.enabled == false
        wait 0.35
        expect scene == "Test"
        until scene == "Level01.GameOver" within 0.1
    )");
}

// It tests x alone: half a unit ahead of the player is too close, and so is anywhere to his right.
TEST(Jinn, CatchesAPlayerLessThanHalfAUnitAheadOrAnywhereBehind) {
    // The jinn stays at 3: 3 - 2.49 = 0.51 is clear, 3 - 2.51 = 0.49 is caught, and 3 - 6 = -3 is
    // below half as well.
    const std::pair<float, bool> places[] = {{2.49f, false}, {2.51f, true}, {6, true}};
    for (const auto& [playerX, caught] : places) {
        SCOPED_TRACE(playerX);
        Room room;
        loadJinn(room, 3, "JinWalker: {speed: 0, Player: Player}", playerX);
        room.play(fmt::format("wait 0.2\nexpect Player:PointGo2.enabled == {}", !caught));
    }
}

TEST(Jinn, IsOutrunAndLeapsAheadOnce) {
    Room room;
    loadJinn(room, -39, "JinWalker: {speed: 2, Player: Player}", -52);
    // At speed 2 it passes -41 a second after leaving -39, and leaps to -52.34501. One more second
    // adds only the usual 2 units, so there is no second leap.
    room.play(R"(
        set Cam:x -52
        tap world -60 0
        tap world -60 0
        until Jinn:x < -41 within 1.1
        expect Jinn:x == -52.34501
        wait 1
        expect Jinn:x == -54.345 +- 0.01
        expect Player:PointGo2.enabled == true
    )");
}

TEST(Jinn, MakesItsEntranceBeforeItRunsAndStopsAtItsMark) {
    Room room;
    loadJinn(room, 6, "JinAnimat: {speed: 0.1}");
    room.play("wait 1.9\nexpect Jinn:x == 6\nwait 2\nexpect Jinn:x == 3.2 +- 0.001");
}

TEST(Jinn, RunsStraightIntoTheTrap) {
    Room room;
    loadJinn(room, 6, "JinWillDie: {}");
    // No script is played first: the clip must be running once the room is loaded.
    EXPECT_TRUE(room.get<ClipPlayer>("Jinn").playing("JinInTrap"));
}

}  // namespace
}  // namespace gloam
