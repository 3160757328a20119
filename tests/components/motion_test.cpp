/*
 * Checks components that move or turn objects, by comparing positions and angles after a counted
 * number of frames or seconds. The tolerances are mostly about one frame's movement, since a
 * component may act a frame earlier or later. Several tests put an object at x 50, out of the
 * camera's view, to show what being seen changes.
 */
#include "support/room.h"

namespace gloam {
namespace {

TEST(Motion, FollowersAndDriftersKeepTheirPace) {
    Room room;
    room.load(R"(
        - {name: Moth, components: {Follower: {Target: Player, Height: 1}}}
        - {name: Reflection, components: {Sprite: {}, InMirror: {Player: Player}}}
        - {name: Cloud, components: {ObjMover: {speed: 2}}}
        - {name: Tree, position: [65, 0], components: {BgMove: {speed: -2}}}
        - {name: Fall, components: {ScrollCamera: {destinition: 1, IncreaseSpeed: 8}}})",
              "position: [4, 0]");
    // The first step covers 0.005 of the way to the point (4, -1): 4 * 0.005 = 0.02 across and -1
    // * 0.005 down. The reflection stays 0.2 to the left of the player. Once out of view it no
    // longer follows, so it is left at 50 - 0.2 = 49.8 although the player goes back to 0.
    room.play(R"(
        expect Moth:x == 0.02 +- 0.0001
        expect Moth:y == -0.005 +- 0.0001
        expect Reflection:x == 3.8
        frames 59
        expect Cloud:x == 2 +- 0.001
        expect Tree:exists == false
        expect Fall:ScrollCamera.MoveSpeed == 1 +- 0.001
        expect Fall:angle == 356 +- 0.1
        wait 3
        expect Fall:x == 1 +- 0.03
        set Player:x 50                             # takes the reflection out of view
        wait 0.2
        set Player:x 0
        wait 0.2
        expect Reflection:x == 49.8
    )");
}

TEST(Motion, ShuttlesSetOffWhenSeenAndTurnAtTheirLimits) {
    Room room;
    room.load(R"(
        - {name: Bat, components: {Sprite: {}, MoveBackAndForth: {LeftLimit: -1, RightLimit: 2, Speed: 1}}}
        - {name: Lift, position: [50, 0], components: {Sprite: {}, MoveUpDown: {UpLimit: 3, UpSpeed: 1}}})");
    // Bat goes left first and reaches -1 after 1 s, needs 3 s to cross to 2, and is back at 1 a
    // second later. Lift does not move during those 5 s because it is out of view. After it is
    // brought in, 1 unit in about 100 frames is 0.01 a frame, so the tolerance allows for one
    // frame.
    room.play(R"(
        wait 1
        expect Bat:x == -1 +- 0.04
        wait 3
        expect Bat:x == 2 +- 0.06
        wait 1
        expect Bat:x == 1 +- 0.1
        expect Lift:y == 0
        set Lift:x 0
        frames 101
        expect Lift:y == 1 +- 0.011
    )");
}

TEST(Motion, RotatorsBeginWithTwoLoopsAndGainOneAtEveryEnable) {
    Stage stage;
    stage.load(R"(
        - {name: Fan, components: {RotateSimple: {RotateSpeed: 1}}}
        - {name: Halo, components: {Sprite: {color: [1, 1, 1, 0.2]}, Rotate: {AlphaSpeed: 0.1}}})");
    // Each loop turns Fan by 1 degree a frame. Two loops take 20 degrees off in 10 frames, from
    // 100 to 80, and the extra loop gained by enabling again makes it 30, down to 70.
    stage.play(R"(
        set Fan:angle 100
        frames 10
        expect Fan:angle == 80 +- 0.01
        set Fan:RotateSimple.enabled false
        set Fan:RotateSimple.enabled true
        set Fan:angle 100
        frames 10
        expect Fan:angle == 70 +- 0.01
        until Halo:Sprite.color.a < 0.01 within 1.1
        until Halo:Sprite.color.a > 0.19 within 1.1
    )");
}

TEST(Motion, APictureSwingsUpsideDownAfterWholeSeconds) {
    Stage stage;
    stage.load("[{name: Picture, rotation: 350, components: {RotateInTime: {RotStartTime: 2.5}}}]");
    // A start time of 2.5 has had no effect at 2.9 s, because it is reached in steps of whole
    // seconds. The sound has played once at 4.1 s, with the swing under way, and the angle comes
    // to rest at 180.
    stage.play(R"(
        wait 2.9
        expect played:frame == 0
        wait 1.2
        expect played:frame == 1
        expect Picture:angle == 260 +- 4
        wait 2
        expect Picture:angle == 180 +- 0.001
    )");
}

TEST(Motion, ThePointerMovesThingsOnlyWhileItIsDown) {
    Room room;
    room.load(R"(
        - {name: Crate}
        - {name: Token, components: {MouseDrag: {Cam: Cam}}}
        - name: Up
          position: [400, 240]
          components: {UiButton: {}, UiButnPress: {Obj: Crate, speed: 2, VerticalMove: true}})");
    // At speed 2 a frame adds 1/30, so some 30 frames of holding lift the crate by 1. The second
    // of waiting after the release shows that it does not go on rising.
    room.play(R"(
        press Up
        frames 28
        move world 3 2
        release
        wait 1
        expect Crate:y == 1 +- 0.04
        expect Crate:x == 0
        expect Token:x == 3 +- 0.02
        expect Token:z == 10
        expect Token:MouseDrag.Timer == 0
    )");
}

TEST(Motion, SceneryKeepsUpWithThePlayerAndTheCameraOrMovesOnCall) {
    Room room;
    room.load(R"(
        - {name: Grass, position: [0, -2], components: {ForgroundMove: {Player: Player}, bilboardSprite: {}}}
        - {name: Cart, components: {SimpleMove: {speed: 6}}}
        - {name: Dice, components: {RotateCube: {RotateYSpeed: 1, RotateXSpeed: 0}}})",
              "position: [4, 1]", "rotation: [0, 30, 0]");
    // Grass takes the player's x but keeps its own y. One call of MoveIt moves Cart by a single
    // frame's share, 6 / 60 = 0.1.
    room.play(R"(
        frames 9
        expect Grass:x == 4
        expect Grass:y == -2
        call Cart:SimpleMove.MoveIt
        expect Cart:x == 0.1 +- 0.001
    )");
    EXPECT_NEAR(room.object("Grass").euler().y, 30, 0.01f);
    // Dice turns by about 1 degree a frame, so the tolerance of 1.01 allows one frame more or
    // less.
    EXPECT_NEAR(room.object("Dice").euler().y, 10, 1.01f);
}

TEST(Motion, AnInsectWakesWhenSeenAndNeverRestsAgain) {
    Room room;
    room.load("- {name: Fly, position: [50, 0], components: {Sprite: {}, Insect: {enabled: false}}}");
    // The motion outlives the component's enabled flag: out of view the flag goes false, yet y
    // leaves 0 again soon after it is reset.
    room.play(R"(
        wait 1
        expect Fly:y == 0
        set Fly:x 0
        wait 1
        expect Fly:y != 0
        expect Fly:y == 0 +- 0.7
        set Fly:x 50
        until Fly:Insect.enabled == false within 0.1
        set Fly:y 0
        until Fly:y != 0 within 0.1
    )");
}

}  // namespace
}  // namespace gloam
