/*
 * Walks the player about by taps and checks where he stops, how fast he goes and what holds or
 * carries him. Most tests drive the default PointGo2; one disables it and puts PointGo2Touch in
 * its place. Animator values serve as the evidence: Speed is 0 at rest, 1.25 walking and 2.9
 * running, and Leppe is 1 while a stair carries him. Positions have tolerances where he stops by
 * walking, and are mostly exact where a stair sets them.
 */
#include "support/room.h"

namespace gloam {
namespace {

TEST(Player, WalksToATapAndRunsOnAQuickSecondOne) {
    Room room;
    room.load();
    // At 60 frames a second, with two frames to a tap, 16 frames between taps put the presses 18
    // frames or 0.3 s apart, and 15 frames put them 17 frames or 0.283 s apart. The quick tap is
    // measured from the latest one, not the first. FacingRight is true while he walks to the left,
    // with scale.x negative, so don't go by its name.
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
    // The last case resumes before checking, so a tap made during the pause must not be kept and
    // acted on afterwards.
    for (const char* refusal : {"tap gui 100 405", "set Player:PointGo2.DisableWalking true\ntap world 3 0",
                                "key Escape\ntap world 3 0\nkey Escape"}) {
        SCOPED_TRACE(refusal);
        Room room;
        room.load();
        room.play(refusal);
        // click shows that no walk was taken up, and the second's wait shows that none starts
        // late.
        room.play("expect Player:PointGo2.click == false\nwait 1\nexpect Player:x == 0");
    }
}

TEST(Player, IsHeldByAStopperUntilHeTurnsAway) {
    Room room;
    room.load(R"(
        - {name: Wall, tag: stopper, position: [2, 0], components: {BoxCollider: {trigger: true}}})");
    // He is stopped about 0.63 short of the Wall's centre at x 2. Another tap beyond it must not
    // push him through, while a tap on the near side frees him at once.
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
    // The stair hides the item bar and sets the camera size to 1.3 while it carries him, and the
    // pause menu has to be enabled again at the bottom. Going back up must restore y to exactly 0,
    // not to a value that has drifted.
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

TEST(Player, PartsChangeHisHeadHisClipAndHisPace) {
    Room room;
    room.load(
        R"(
        - {name: Sina, components: {Sprite: {}}}
        - {name: Amado, components: {Sprite: {}}}
        - {name: Eye}
        - {name: Mouth}
        - name: Cue
          components:
            PlayerFaceSetter: {Player: Player, FaceToRight: true}
            CutAnimChanger: {Player: Player}
            PlayerRunWalk: {Player: Player, DisableRun: true})",
        "components: {HeadChanger: {SinaHead: Sina, AmadoHead: Amado, AmadoEye: Eye, AmadoMouth: Mouth}}");
    // The loaded state already counts as Sina: Amado is transparent and his Eye inactive before
    // anything is called. Showing Amado sets alpha to 256, not 1, so compare against that value.
    // With DisableRun, two quick taps still give the walking pace of 1.25.
    room.play(R"(
        expect Amado:Sprite.color.a == 0
        expect Eye:active == false
        call Cue:PlayerFaceSetter.TurnToAmado
        expect Sina:Sprite.color.a == 0
        expect Amado:Sprite.color.a == 256
        expect Mouth:active == true
        call Cue:PlayerFaceSetter.TurnToSina
        expect Mouth:active == false
        tap world 6 0
        tap world 6 0
        expect Player:Animator.Speed == 1.25
        call Cue:CutAnimChanger.CutAnimSetter 4
        until Player:Animator.CutAnim == 4 within 0.1
    )");
}

TEST(TouchPlayer, StopsAtThingsAndStoppersAndIsHeardOnlyWhileHeMoves) {
    Room room;
    room.writeSound("sounds/step.wav", 0.2f);
    room.load(R"(
        - {name: Shelf, position: [2, 3], components: {BoxCollider: {}, ObjectSimple: {ObjectPos: Up}}}
        - {name: Crate, position: [4, 3], components: {BoxCollider: {}, ObjectSimple: {ObjectPos: Down}}}
        - {name: Wall, tag: stopper, position: [6, 0], components: {BoxCollider: {trigger: true}}})",
              "components: {PointGo2: {enabled: false}, PointGo2Touch: {}, playSound: {},"
              " AudioSource: {clip: sounds/step.wav}}");
    // Setting chek while he stands still must not start the step sound.
    room.play("set Player:playSound.chek true\nframes 3");
    EXPECT_FALSE(room.get<AudioSource>("Player").playing());
    room.play("tap Shelf\nframes 2\nexpect Player:playSound.chek == false");
    EXPECT_TRUE(room.get<AudioSource>("Player").playing());
    // He stops 0.69 short of the Shelf, whose ObjectPos is Up, but 0.34 short of the Crate, whose
    // ObjectPos is Down. At the end the press at x 0 sets the goal; the same finger moving to 8
    // must not replace it.
    room.play(R"(
        wait 5
        expect Player:x == 1.31 +- 0.02             # further off, to look up
        tap world 2 -2                              # only a tap on the floor lets him go again
        tap Crate
        wait 5
        expect Player:x == 3.66 +- 0.02
        tap world 8 0
        tap world 8 0
        frames 1
        expect Player:Animator.Speed == 2.9
        wait 3
        expect Player:x == 5.4 +- 0.1
        press world 0 0
        frames 1
        move world 8 0                              # a moving finger is no tap
        until Player:x < 0 within 5
    )");
}

TEST(Player, IsCarriedToTheFootOfABigStair) {
    Room room;
    // The collider's offset of 1.5 and width of 3 make the stair reach from x 2 to x 5, which is
    // why he has to end beyond 5.
    room.load(R"(
        - name: Stair
          tag: leppe
          position: [2, -0.5]
          components: {Sprite: {size: [3, 2]}, BoxCollider: {size: [3, 2], offset: [1.5, 0], trigger: true}})",
              "components: {PointGo2: {StairIsBig: true}}");
    // Speed is 0 on the stair because it moves him, not his own walking.
    room.play(R"(
        tap world 3 3
        until Player:Animator.Leppe == 1 within 2
        expect Player:Animator.Speed == 0
        until Player:Animator.Leppe == 0 within 10
        expect Player:x > 5
        expect Player:y == -2 +- 0.001
    )");
}

}  // namespace
}  // namespace gloam
