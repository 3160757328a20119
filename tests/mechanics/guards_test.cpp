/*
 * Checks guards who stop, chase or catch the player, and the countdowns that go with them. Each
 * test loads one of three floors, or the counters alone, then alters the scene to stand for what
 * the player has done: a destroyed brick has been taken, and EndAnimBool on the vase means it has
 * fallen. Some tests run several cases on one floor and play "scene Test" to begin each afresh.
 * Walking speeds and distances give the time limits.
 */
#include "core/inventory/inventory.h"
#include "support/room.h"

namespace gloam {
namespace {

class Guards : public testing::Test, public Room {
protected:
    Guards() {
        writeSound("sounds/beep.wav", 0.2f);
        write("templates/figure.yaml",
              "{name: Guard, components: {Animator: {controller: {parameters: {Position: int}}}}}");
    }

    // The two speeches sit on different objects, "Halt" on the guard and "Pass" on its Body, both
    // disabled at first, so the text drawn tells which one was started.
    void loadBasketGuard() {
        load(R"(
            - {name: Basket}
            - {name: Full, active: false}
            - use: templates/figure.yaml
              position: [-3, 0]
              components:
                Guard1: {Player: Player, Body: Body, Basket: Basket, BasketFull: Full}
                Dialogue: {enabled: false, WaitBeforeStart: 0, Texts: [{TextEng: Halt}]}
              children:
                - {name: Body, components: {Dialogue: {enabled: false, WaitBeforeStart: 0, Texts: [{TextEng: Pass}]}}})");
    }

    void loadVaseFloor() {
        load(R"(
            - {name: Vase, components: {IfTouchPlayAnimation: {Player: Player}}}
            - {name: Seized, active: false}
            - {name: Seen, active: false}
            - {name: SeenAlone, active: false}
            - use: templates/figure.yaml
              position: [-5, 0]
              components: {GuardFloor1: {Vase: Vase, Player: Player, Cinema: Seized, WalkSpeed: 10, Cam: Cam}}
            - name: Eye
              components:
                WeSeeYou: {Guard: Guard, Player: Player, Vase: Vase, Cinema: Seen, Cinema2: SeenAlone, CheckVase: true})");
    }

    void loadBrickFloor() {
        load(R"(
            - {name: Brick}
            - {name: Caught, active: false}
            - {name: TimeUp, active: false}
            - name: Clock
              components:
                UiText: {}
                AlisterCounter: {Player: Player, TimeLeft: 3, Cinema2: TimeUp, Guard: Guard, StartTimer: true, AudioName: tick}
            - use: templates/figure.yaml
              position: [5, 0]
              components: {GuardFloor2: {Player: Player, Cinema: Caught, Timer: Clock, Brick: Brick, Speed: 4}})");
    }
};

TEST_F(Guards, TheBasketGuardStopsThePlayerOnceWithTheSpeechThatFits) {
    loadBasketGuard();
    // Reloading the scene brings back the basket and resets the guard's once flag. In the second
    // round the basket is gone and Full is active, which calls for the other speech. The guard at
    // -3 stops the player about 0.8 short of him. The taps in the loop move the speech along until
    // the guard's pose changes.
    for (const bool filled : {false, true}) {
        play("scene Test\nwait 0.5\nexpect Guard:Guard1.once == false");
        if (filled) object("Basket").destroy();
        object("Full").setActive(filled);
        play(fmt::format(R"(
            tap world -6 0
            until Player:PointGo2.DisableWalking == true within 8
            expect Player:x == -2.2 +- 0.2
            until drawn contains "{}" within 3
            while Guard:Animator.Position == 1 within 10
                tap world -6 0
                wait 0.5
            end
            wait 1
            expect Player:PointGo2.DisableWalking == false)",
                         filled ? "Pass" : "Halt"));
    }
    // With Full active while the basket still exists, neither speech applies: the player gets past
    // the guard at -3 unstopped and once stays false.
    play(R"(
        scene Test
        set Full:active true
        tap world -6 0
        until Player:x < -4 within 12
        expect Guard:Guard1.once == false)");
}

TEST_F(Guards, ThePatrolTurnsAtItsEndsAndTheFallenVaseCostsTheNewestItem) {
    loadVaseFloor();
    // Two items are made and only the first is named, so the check at the end can tell that the
    // last one was taken.
    auto& items = get<Inventory>("Cam").item;
    items.resize(2);
    items.front().itemName = "Key";
    // At speed 10 the walk from -5 to -24 takes 1.9 seconds and the way back to -4 takes 2, so
    // both fit in 2.1. Once seen, the player is moved to -25.23, and the guard comes to about
    // -24.3 before the cutscene starts and he disappears. SeenAlone must stay inactive, as it
    // belongs to the case without a guard.
    play(R"(
        until Guard:scale.x > 0 within 2.1
        expect Guard:x == -24 +- 0.2
        until Guard:scale.x < 0 within 2.1
        expect Guard:x == -4 +- 0.2
        set Player:x -20
        set Vase:IfTouchPlayAnimation.EndAnimBool true
        until Seen:active == true within 0.3
        expect Player:PointGo2.DisableWalking == true
        expect Player:x == -25.23
        until Seized:active == true within 6
        expect Guard:x == -24.3 +- 0.1
        expect Cam:Inventory.item.count == 1
        expect Cam:Inventory.item[0].itemName == "Key"
        until Guard:exists == false within 0.6
        expect SeenAlone:active == false)");
}

TEST_F(Guards, WithoutTheGuardTheArmedWatcherStartsItsOtherCutscene) {
    loadVaseFloor();
    object("Guard").destroy();
    // The vase falls while CheckVase is off, and a second passes with no effect. Turning it on
    // afterwards is enough, so the watcher looks at the vase's present state and need not see it
    // fall. Here the player is not moved.
    play(R"(
        set Eye:WeSeeYou.CheckVase false
        set Vase:IfTouchPlayAnimation.EndAnimBool true
        wait 1
        expect SeenAlone:active == false
        set Eye:WeSeeYou.CheckVase true
        until SeenAlone:active == true within 0.3
        expect Player:x == 0)");
}

TEST_F(Guards, TakingTheBrickBeforeTheTimeIsUpBringsTheGuard) {
    loadBrickFloor();
    // Taken at 1.5 seconds, the brick is still guarded. The guard then walks from 5 to 1 at speed
    // 4, which takes one second and fits in the 1.1 allowed. The countdown runs on meanwhile, so
    // TimeUp is active as well.
    object("Brick").destroy(1.5f);
    play(R"(
        until Player:PointGo2.DisableWalking == true within 1.8
        until Caught:active == true within 1.1
        expect Guard:x == 1 +- 0.1
        expect TimeUp:active == true)");
}

// A countdown of three seconds reads 0 after two of them, and from then on the brick may be taken.
TEST_F(Guards, TheBrickIsFreeOnlyOnceTheCountdownReadsZero) {
    loadBrickFloor();
    // The two times lie on either side of the two-second mark. After three seconds a guard who set
    // out at 1.7 has had 1.3 seconds, more than the one he needs to reach the player; otherwise he
    // still stands at 5.
    for (const auto& [taken, chased] : {std::pair{1.7f, true}, std::pair{2.3f, false}}) {
        SCOPED_TRACE(taken);
        play("scene Test");
        object("Brick").destroy(taken);
        play(fmt::format(R"(
            wait 3
            expect Player:PointGo2.DisableWalking == {0}
            expect Caught:active == {0}
            expect Guard:x {1})",
                         chased, chased ? "< 2" : "== 5"));
    }
}

TEST_F(Guards, WithTheGuardAwayTheEndOfTheTimeWaitsForThePlayerAndTheBrickIsFree) {
    loadBrickFloor();
    // The brick goes at 2.1 seconds, just after the countdown reads 0. The reading then stays at 0
    // and the ticking stops, but TimeUp is held back until the player may walk. The guard
    // activated afterwards does not give chase.
    object("Brick").destroy(2.1f);
    play(R"(
        set Guard:active false
        set Player:PointGo2.DisableWalking true
        wait 1.9
        expect Clock:UiText.text == "1"
        wait 4
        expect Clock:UiText.text == "0"
        expect played:tick < 4
        expect TimeUp:active == false
        set Player:PointGo2.DisableWalking false
        until TimeUp:active == true within 0.1
        set Guard:active true
        wait 2
        expect Guard:x == 5)");
}

TEST_F(Guards, AGuardWhoReturnsLongAfterTheEndStartsTheCutsceneAtOnce) {
    loadBrickFloor();
    // Walking stays disabled throughout, which alone would hold the cutscene back; the guard's
    // return is what releases it.
    play(R"(
        set Guard:active false
        set Player:PointGo2.DisableWalking true
        wait 6
        set Guard:active true
        until TimeUp:active == true within 0.1)");
}

TEST_F(Guards, TheCountersTickBeforeTheyStartAndStandStillInAPause) {
    load(R"(
        - {use: templates/figure.yaml, name: Scene}
        - {name: Drink, components: {UiText: {}, DrinkCounter: {Cinema: Scene, AudioName: tick, AudioName2: alarm}}}
        - {name: Bomb, components: {UiText: {}, AudioSource: {clip: sounds/beep.wav}, BombCounter: {}}})");
    // Two ticks are heard before StartTimer is set. The drink's last second is stopped by a
    // timescale close to zero: two real seconds pass and it still reads 00:01, then 0.2 more at
    // full speed finish it. The bomb writes single-digit seconds without a leading zero and still
    // reads 04:0 twelve seconds after 04:9.
    play(R"(
        wait 1.5
        expect played:tick == 2
        set Drink:DrinkCounter.StartTimer true
        set Bomb:BombCounter.StartTimer true
        wait 7.9
        set timescale 0.00001
        wait 2
        expect Drink:UiText.text == "00:01"
        set timescale 1
        wait 0.2
        expect Drink:UiText.text == "Drink     Red!"
        expect Scene:Animator.Position == 1
        until played:alarm == 1 within 1
        until Bomb:UiText.text == "04:9" within 43
        wait 12
        expect Bomb:UiText.text == "04:0")");
}

}  // namespace
}  // namespace gloam
