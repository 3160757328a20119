/*
 * Checks a companion that follows the player, can be steered by tilt or arrow keys, and eats what
 * it touches. Each test builds a fresh room with loadPit, adding the movement component it needs
 * and any further objects. In the tests with KhMove, a tap at gui 40 440 asks for control to pass
 * between player and companion, and MainPlayerIsKh tells who has it. Positions are worked out from
 * the companion's start at x 164.5 and its speed of 2.
 */
#include "support/room.h"

namespace gloam {
namespace {

// The player at the pit's far end, with the companion "Kh" beside him.
void loadPit(Room& room, std::string_view components, std::string_view more = "") {
    // Desktop mode is turned off before loading, so that tilt steers. The components text lands
    // four spaces deep, beside the other components, while the extra text must begin its own list
    // entries at the left margin. Doubled braces come out of the formatting as single ones.
    room.machine.desktop = false;
    room.load(fmt::format(R"(
- name: Kh
  position: [164.5, -3]
  components:
    BoxCollider: {{size: [0.2, 0.2], trigger: true}}
    RigidBody: {{gravity: 0}}
    Animator: {{controller: {{parameters: {{Position: int}}}}}}
    {}
{})",
                          components, more),
              "position: [165, -3]");
    // This is the neutral tilt: with -0.6 as the third value the companion keeps its height.
    room.play("tilt 0 0 -0.6");
}

constexpr std::string_view kSteerable = "KhMove: {Player: Player, ChangeAbility: true, speed: 2}";

TEST(Companion, TrailsBehindAndJumpsIntoPlaceWhileTheScreenIsBlack) {
    // Both kinds settle half a unit to the right of the player, at 165.5. After the jump they
    // differ: with the player at 170, KhFly lands at 170.5 and KhMove at 169.5. Allowing a single
    // frame rules out the gradual, damped approach.
    for (const auto& [kind, afterJump] : {std::pair{"KhFly", 170.5}, {"KhMove", 169.5}}) {
        SCOPED_TRACE(kind);
        Room room;
        loadPit(room, fmt::format("{}: {{Player: Player, dampTime: 3}}", kind));
        room.play(fmt::format(R"(
            set Player:PointGo2.FacingRight true
            wait 3
            expect Kh:x == 165.5 +- 0.01
            expect Kh:scale.x == -0.14
            set Player:x 170
            set Cam:FadeControl.alpha 1
            frames 1
            expect Kh:x == {})",
                              afterJump));
    }
}

TEST(Companion, IsSteeredByTiltWithinThePitAndHandedBackOnlyNearThePlayer) {
    Room room;
    // The slider's change handler calls its own KhCalibre, which passes the value on to the
    // companion's KhMove.
    loadPit(room, kSteerable, R"(
- name: Slider
  components:
    UiSlider: {size: [200, 40], onChange: [{call: "Slider:KhCalibre.SliderCalibre"}]}
    KhCalibre: {Kh: Kh})");
    // A tilt of -0.5 at speed 2 covers one unit in a second, from 164.5 to 163.5. A tilt of -9
    // counts as -1, so half a second covers one more. At 162.5 the companion is 2.5 from the
    // player and the tap is refused; two seconds of tilting right bring it back near 164.5, where
    // the same tap works. Tapping the slider's middle gives 0.5.
    room.play(R"(
        tap gui 40 440
        expect Cam:CameraFollow.target == "Kh"
        tilt -0.5 0 -0.6
        wait 1
        expect Kh:x == 163.5 +- 0.01
        expect Kh:y == -3
        tilt -9 0 -0.6                              # no faster than full tilt
        wait 0.5
        expect Kh:x == 162.5 +- 0.01
        tap gui 40 440
        expect Kh:KhMove.MainPlayerIsKh == true
        tilt 0.5 0 -1
        wait 2
        expect Kh:y == -2.1 +- 0.03
        expect Kh:scale.x == 0.14
        tap gui 40 440
        expect Cam:CameraFollow.target == "Player"
        tap Slider
        expect Kh:KhMove.KhYPos == 0.5 +- 0.01
    )");
}

TEST(Companion, IsHandedBackOnlyFromWithinTwoUnits) {
    // With the player at 165 the limit is exclusive: 163 is exactly 2 away and is refused, while
    // 163.01 and 166.99 are 1.99 away on either side.
    for (const auto& [x, handedBack] : {std::pair{163.0, false}, {163.01, true}, {166.99, true}}) {
        SCOPED_TRACE(x);
        Room room;
        loadPit(room, kSteerable);
        room.play(fmt::format(R"(
            tap gui 40 440
            set Kh:x {}                                 # held there by the neutral tilt
            frames 1
            tap gui 40 440
            expect Kh:KhMove.MainPlayerIsKh == {})",
                              x, !handedBack));
    }
}

TEST(Companion, IsSteeredByTheArrowKeysOnADesktop) {
    Room room;
    loadPit(room, kSteerable);
    // This must follow loadPit, which switches desktop mode off. The tilt to the right is there to
    // be ignored: a quarter of a second at speed 2 moves the companion half a unit left and up, as
    // the keys say.
    room.machine.desktop = true;
    room.play("tap gui 40 440\ntilt 1 0 0");
    room.world().input().keyDown(Key::Left);
    room.world().input().keyDown(Key::Up);
    room.play(R"(
        wait 0.25
        expect Kh:x == 164 +- 0.01
        expect Kh:y == -2.5 +- 0.01
        expect Kh:scale.x == -0.14
    )");
}

TEST(Companion, EatsEachSeedOnItsSecondTouchAndFinishesAtTheFarEnd) {
    Room room;
    loadPit(room,
            fmt::format("{}\n    KhCollectSeeds: {{SeedDialog: Talk, Cinematic: Film, Player: Player, "
                        "KhAnimObject: Kh}}",
                        kSteerable),
            R"(
- {name: A, tag: seed, position: [166, -3], components: {Seed: {}, BoxCollider: {size: [0.2, 1]}}}
- {name: B, tag: seed, position: [168, -3], components: {Seed: {}, BoxCollider: {size: [0.2, 1]}}}
- {name: Film, active: false}
- name: Talk
  components:
    Dialogue: {ChangeByAnim: true, DisableWalkAtFirst: false,
               Texts: [{TextEng: One}, {TextEng: Two}, {TextEng: Three}, {TextEng: Four}]})");
    room.play("tap gui 40 440");
    // Seed and companion boxes are 0.2 wide, so half a unit past the seed's centre the first touch
    // is over. That touch only makes the seed Eatable; turning back makes the second one, which
    // removes it.
    for (const auto& [seed, beyond] : {std::pair{"A", 166.5}, {"B", 168.5}}) {
        room.play(fmt::format(R"(
            tilt 1 0 -0.6
            until Kh:x > {1} within 3
            expect {0}:Seed.Eatable == true
            expect Kh:Animator.Position == 3
            tilt -1 0 -0.6
            until {0}:exists == false within 1)",
                              seed, beyond));
    }
    // Control ends by itself near x 171, more than 2 from the player at 165, so no tap could have
    // returned it there. The film waits until the player has moved on and the companion, following
    // again, reaches 173.
    room.play(R"(
        expect played:happy == 1
        expect Talk:Dialogue.DialogueNumber == 2
        tilt 1 0 -0.6
        until Kh:KhMove.MainPlayerIsKh == false within 3
        expect Kh:x == 171.1 +- 0.15
        expect Film:active == false
        set Player:x 175                            # it follows him from here
        until Film:active == true within 10
        expect Kh:x == 173 +- 0.1
        expect Kh:KhMove.ChangeAbility == false
        expect Cam:CameraFollow.target == "Player"
        until Talk:active == false within 5
    )");
}

TEST(Companion, TheAlwaysSteeredOneEatsInsects) {
    Room room;
    // SensorMove needs no tap before it can be steered, and the tap that hands a KhMove companion
    // back leaves the camera on this one.
    loadPit(room, "SensorMove: {Player: Player}",
            "- {name: Fly, tag: insect, position: [160, -2], components: {BoxCollider: {}}}");
    room.play(R"(
        tilt -0.3 0.3 0
        until Fly:exists == false within 2
        expect played:plis == 1
        tap gui 40 440
        expect Cam:CameraFollow.target == "Kh"
    )");
}

}  // namespace
}  // namespace gloam
