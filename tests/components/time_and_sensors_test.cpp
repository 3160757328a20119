/*
 * These tests drive the time scale and the sensor-led components with short scripts: a scene is
 * loaded, input or fields are changed, and after some frames or seconds the result is read back.
 * Game speed is checked both on the shared time scale and on the pitch of an AudioSource beside
 * it. The sensor tests tell a device without an attitude, where tilt turns the camera, from one
 * with it.
 */
#include "support/room.h"

namespace gloam {
namespace {

// The calls first need frames to pass before pitch is compared, since two frames separate
// SlowMotion from the check that both scale and pitch read 0.2. ChangeGameSpeed starts disabled so
// that it has no part in the first half.
TEST(GameSpeed, EventsAndKeysChangeItTogetherWithThePitch) {
    Stage stage;
    stage.load(R"(
        - name: Clock
          components:
            AudioSource: {}
            TimeScale: {ScaleTime: 2}
            SlowMotionAnimEvent: {}
            GameSpeedSet: {}
            ChangeGameSpeed: {enabled: false, GameSpeed: 3})");
    stage.play(R"(
        expect timescale == 2
        call Clock:SlowMotionAnimEvent.SlowMotion 0.2
        frames 2
        expect timescale == 0.2
        expect Clock:AudioSource.pitch == 0.2
        call Clock:SlowMotionAnimEvent.SlowMotionEND
        expect timescale == 1
    )");
    // The key is pressed on the input object so that it stays down over both frames of the next
    // script. One frame after its release the scale must be back at 1.
    stage.world().input().keyDown(Key::Menu);
    stage.play("frames 2\nexpect timescale == 10");
    stage.world().input().keyUp(Key::Menu);
    stage.play(R"(
        frames 1
        expect timescale == 1
        set Clock:ChangeGameSpeed.enabled true
        set timescale 0.5
        key Right
        expect timescale == 1
        set Clock:ChangeGameSpeed.ChangeSpeed true
        frames 1
        expect timescale == 4
    )");
}

// A tilt of 5 turns y by just 2 in the first second, and x settles at the configured YyDif of 10.
// After AccEnable another second must leave y at 2.
TEST(Sensors, WithoutAGyroscopeTheCameraTurnsByTiltAtALimitedRate) {
    Room room;
    room.load("", "", "components: {RotateCameraBySensor: {YyDif: 10}}");
    const Object& camera = room.object("camParent/Cam");
    room.play("tilt 5 0 0\nwait 1");
    EXPECT_NEAR(camera.euler().y, 2, 0.05f);
    EXPECT_NEAR(camera.euler().x, 10, 0.01f);
    room.play("call Cam:RotateCameraBySensor.AccEnable\nwait 1");
    EXPECT_NEAR(camera.euler().y, 2, 0.05f);
}

TEST(Sensors, TiltPushesABodyOnlyAwayFromTheCalibratedAngle) {
    Stage stage;
    // Gravity is zero, so the tilt is what moves the ball.
    stage.load("[{name: Ball, components: {RigidBody3D: {gravity: 0}, CallibrateAccl: {}}}]");
    // The tilt held at the moment of the tap becomes the rest angle and no longer pushes along z.
    // The second tilt differs from it and gives -1 along x.
    stage.play(R"(
        tilt 1 0 0
        wait 1
        tap gui 245 265
        wait 1
        expect Ball:RigidBody3D.velocity.z == 0 +- 0.001
        tilt 0 1 0
        wait 1
        expect Ball:RigidBody3D.velocity.x == -1 +- 0.03
    )");
}

TEST(GameSpeed, IsHeldAgainstEverythingElseByAClipOrAPitch) {
    for (const char* holder : {"GameSpeedByAnim: {GameSpeed: 0.5}", "AudioTime: {PitchValue: 0.5}"}) {
        SCOPED_TRACE(holder);
        Stage stage;
        // Doubled braces come out of fmt::format as single ones, and the holder takes the place of
        // the bare pair.
        stage.load(fmt::format("[{{name: Clock, components: {{AudioSource: {{}}, {}}}}}]", holder));
        // A scale of 0 would stop the game, so the holder must put 0.5 back within one frame even
        // then.
        stage.play(R"(
            set timescale 0
            frames 1
            expect timescale == 0.5
            expect Clock:AudioSource.pitch == 0.5
        )");
    }
}

TEST(Sensors, WithAGyroscopeTheCameraFollowsTheDevice) {
    Room room;
    room.writeScene("Lookout", "[{name: Cam, components: {Camera: {main: true}, RotateCameraBySensor: {}}}]");
    // The attitude is set before the scene loads, and the component must then leave acc false.
    // This is the identity rotation, as the quaternion takes w first.
    room.world().input().attitude = Quat(1, 0, 0, 0);
    room.play("scene Lookout\nexpect Cam:RotateCameraBySensor.acc == false");
    EXPECT_NEAR(room.object("Cam").forward().y, -1, 0.001f);  // lying flat, it looks at the floor
    // A quarter turn about x lifts the view from the floor to the horizon, so forward().y goes
    // from -1 to 0.
    room.world().input().attitude = glm::angleAxis(glm::radians(90.0f), Vec3(1, 0, 0));
    room.frames();
    EXPECT_NEAR(room.object("Cam").forward().y, 0, 0.001f);
}

}  // namespace
}  // namespace gloam
