#include "support/room.h"

namespace gloam {
namespace {

TEST(Player, WalksToATapAndRunsOnAQuickSecondOne) {
    Room room;
    room.load();
    room.play(R"(
        tap world -2 0
        expect Player:Animator.Speed == 1.25
        expect Player:PointGo2.FacingRight == true
        expect Player:scale.x < 0
        until Player:Animator.Speed == 0 within 2
        expect Player:x == -2.03 +- 0.02

        tap world 6 0
        frames 16                                   # 0.3 s between the presses is too slow
        tap world 6 0
        expect Player:Animator.Speed == 1.25
        frames 15
        tap world 6 0
        expect Player:Animator.Speed == 2.9
        wait 1
        tap world 7 0                               # once running, he keeps running
        expect Player:Animator.Speed == 2.9
    )");
}

TEST(Player, IgnoresTapsOnTheItemBarUnderTheWalkLockAndWhilePaused) {
    for (const char* refusal : {"tap gui 100 405", "set Player:PointGo2.DisableWalking true\ntap world 3 0",
                                "key Escape\ntap world 3 0\nkey Escape"}) {
        SCOPED_TRACE(refusal);
        Room room;
        room.load();
        room.play(refusal);
        room.play("expect Player:PointGo2.click == false\nwait 1\nexpect Player:x == 0");
    }
}

TEST(Player, IsHeldByAStopperUntilHeTurnsAway) {
    Room room;
    room.load(R"(
        - {name: Wall, tag: stopper, position: [2, 0], components: {BoxCollider: {trigger: true}}})");
    room.play(R"(
        tap world 5 0
        wait 3
        expect Player:x == 1.37 +- 0.05
        tap world 5 0
        wait 1
        expect Player:x < 1.5
        tap world 0 0
        until Player:x < 0 within 2
    )");
}

TEST(Player, IsCarriedDownAndUpASmallStairWithTheHudOff) {
    Room room;
    room.load(R"(
        - {name: Stair, tag: leppe, position: [3, -0.5], components: {BoxCollider: {size: [2.2, 1], trigger: true}}})",
              "", "position: [0, -0.5]");
    room.play(R"(
        tap world 6 0
        until Player:Animator.Leppe == 1 within 2
        expect Cam:Inventory.Showing == false
        expect Cam:Camera.size == 1.3
        until Player:Animator.Leppe == 0 within 3
        expect Player:y == -1.086
        expect Player:Animator.Speed == 0
        expect Cam:TouchPauseMenu.enabled == true
        tap world -1 0
        wait 4
        expect Player:y == 0
    )");
}

}  // namespace
}  // namespace gloam
