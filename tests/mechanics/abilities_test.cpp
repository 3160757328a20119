/*
 * Plays scripted taps in a small room to check the player's two abilities, the torch and the gun.
 * Each test builds a fresh Room, loads scene text with the components it needs, and runs lines
 * that set fields, tap, wait and expect. State carries over from line to line and from one play
 * call to the next, so the order of the lines matters. The tap at gui 40 440 is the ability's
 * button in both halves: it switches the torch, and draws or puts away the gun.
 */
#include "support/room.h"

namespace gloam {
namespace {

// A dark room, with the torch offered and off.
void loadDarkRoom(Room& room, std::string_view more = "", float playerX = 0) {
    // Doubled braces come out single in the player's text, while more is inserted unformatted, so
    // callers write its braces single.
    room.load(fmt::format("- name: Shade\n- name: Beam\n- name: Pitch\n{}", more),
              fmt::format("position: [{}, 0], components: {{FlashLight: {{UseTorchAbility: true, "
                          "IsItDark: true, Darkness: Shade, TorchLight: Beam, TorchDark: Pitch}}}}",
                          playerX));
}

TEST(Torch, LightsTheWayAndTouchesTheWalkLockOnlyOnAChange) {
    Room room;
    loadDarkRoom(room);
    // The walk lock is set by hand against the torch's state, and idle frames must leave it alone;
    // only the tap that lights the torch releases it. The taps with ButtonNotWorking set and after
    // Escape do nothing, which the torchkey count of 1 shows. Once IsItDark is false Shade goes,
    // yet the lock set by hand stays.
    room.play(R"(
        expect Player:PointGo2.DisableWalking == true
        expect Pitch:active == true
        expect Beam:active == false
        set Player:PointGo2.DisableWalking false
        frames 2
        expect Player:PointGo2.DisableWalking == false
        set Player:PointGo2.DisableWalking true
        tap gui 40 440
        expect played:torchkey == 1
        expect Player:PointGo2.DisableWalking == false
        expect Pitch:active == false
        expect Shade:active == true

        set Player:FlashLight.ButtonNotWorking true
        tap gui 40 440
        set Player:FlashLight.ButtonNotWorking false
        key Escape
        tap gui 40 440
        set Player:FlashLight.IsItDark false
        set Player:PointGo2.DisableWalking true
        frames 1
        expect played:torchkey == 1
        expect Beam:active == true
        expect Shade:active == false
        expect Player:PointGo2.DisableWalking == true
    )");
}

TEST(Torch, SendsTheMonsterAwayOnlyAfterItHasSpoken) {
    Room room;
    loadDarkRoom(room, R"(- {name: Scare, components: {Jumper2: {Player: Player, Monster: Monster}}}
- {name: Monster, active: false, components: {Dialogue: {enabled: false}}})",
                 -54);
    // Setting Dialogue.Finished does not move the monster by itself: a second later it is still
    // there, with no tap in between. The next tap on the button sends it away, and one more gives
    // back the pause menu, the following camera and walking.
    room.play(R"(
        tap gui 40 440
        expect Monster:active == false
        tap gui 400 200
        until Monster:active == true within 1
        expect Cam:x == -52.73
        expect Cam:Inventory.Showing == false
        tap gui 40 440
        expect Player:FlashLight.TorchIsOn == true
        set Monster:Dialogue.Finished true
        wait 1
        expect Monster:active == true
        tap gui 40 440
        until Monster:active == false within 0.1
        expect Cam:TouchPauseMenu.enabled == false
        tap gui 40 440
        until Cam:TouchPauseMenu.enabled == true within 0.1
        expect Cam:CameraFollow.enabled == true
        expect Player:PointGo2.DisableWalking == false
    )");
}

TEST(Torch, DiesAtOnceThenNowAndThenAndAtLastNoMore) {
    Room room;
    loadDarkRoom(room, R"(- {name: Girl, active: false}
- {name: Drain, position: [-60, 0], components: {Jumpper: {Player: Player, MonsterGirl: Girl}}})",
                 -61);
    // Drain stands at x -60. Short of it, at -61, the torch is out within 0.35 seconds of the tap.
    // Past it, at -59, it lasts over 3 seconds but fails within 3 + 8 = 11. With Girl active it
    // must outlast 12, longer than that whole span.
    room.play(R"(
        wait 1
        expect played:torchdown == 1
        tap gui 40 440
        until Player:FlashLight.TorchIsOn == false within 0.35
        set Player:x -59
        wait 0.4
        expect played:torchdown == 2
        tap gui 40 440
        wait 3
        expect Player:FlashLight.TorchIsOn == true
        until played:torchdown == 3 within 8
        set Girl:active true
        tap gui 40 440
        wait 12
        expect Player:FlashLight.TorchIsOn == true
    )");
}

TEST(Gun, FiresInFrontAtTheHeightTappedOneShotAtATime) {
    // Three bands, each 110 high, choose the pose: 75 to 185 gives 203, 185 to 295 gives 202, and
    // 295 to 405 gives 204. A tap outside them, or at x 400, the exact middle, leaves the pose at
    // 200.
    const std::pair<const char*, int> taps[] = {{"401 74", 200},  {"401 76", 203},  {"401 184", 203},
                                                {"401 186", 202}, {"401 294", 202}, {"401 296", 204},
                                                {"401 404", 204}, {"401 405", 200}, {"400 240", 200}};
    for (const auto& [place, pose] : taps) {
        SCOPED_TRACE(place);
        Room room;
        room.load("", "components: {Shooting: {ChangeAbility: true}}");
        room.play(fmt::format(R"(
            tap gui 40 440
            tap gui 600 240                         # he is still drawing
            expect Player:Animator.Position == 200
            expect Cam:CameraFollow.Distance == -0.35
            call Player:Shooting.ReadyShoot 0
            tap gui {0}
            expect Player:Animator.Position == {1})",
                              place, pose));
        // Where no shot was fired there is none to finish.
        if (pose == 200) continue;
        // After a shot the next tap is ignored, leaving pose 201, until ShootFinish is called;
        // then 240 falls in the middle band and gives 202. The button then puts the gun away,
        // which frees walking and returns the camera's distance to 0.
        room.play(R"(
            call Player:Shooting.PositionSetter 201
            tap gui 600 240
            expect Player:Animator.Position == 201
            call Player:Shooting.ShootFinish 1
            tap gui 600 240
            expect Player:Animator.Position == 202
            tap gui 40 440
            frames 1
            expect Player:Animator.Position == 299
            expect Player:PointGo2.DisableWalking == false
            expect Cam:CameraFollow.Distance == 0
        )");
    }
}

TEST(Gun, FiresOnlyOnTheSideHeFacesOfTheMiddlePixel) {
    // At 800 wide a tap at 400 fires neither here, facing left, nor in the test above, facing
    // right. At 801 wide 399.8 becomes 399.8 * 801 / 800 = 400.3, just right of the middle, so it
    // fires only for one who faces right.
    const struct {
        int width;
        bool facingLeft;
        float x;  // of the 800 wide GUI
        bool fires;
    } taps[] = {{800, true, 399, true},
                {800, true, 400, false},
                {801, false, 399.8f, true},  // pixel 400.3, and the middle is 400
                {801, true, 399.8f, false}};
    for (const auto& [width, facingLeft, x, fires] : taps) {
        SCOPED_TRACE(fmt::format("{} wide, facing {}, at {}", width, facingLeft ? "left" : "right", x));
        Room room;
        room.load("", "components: {Shooting: {ChangeAbility: true}}");
        // FacingRight takes facingLeft unchanged: in this test true goes with shots on the left
        // half and a camera distance of 0.35.
        room.play(fmt::format(R"(
            screen {} 480
            set Player:PointGo2.FacingRight {}
            tap gui 40 440
            frames 1
            expect Cam:CameraFollow.Distance == {}
            call Player:Shooting.ReadyShoot 1
            tap gui {} 240
            expect Player:Animator.Position == {})",
                              width, facingLeft, facingLeft ? 0.35 : -0.35, x, fires ? 202 : 200));
    }
}

}  // namespace
}  // namespace gloam
