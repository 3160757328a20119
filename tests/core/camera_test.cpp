/*
 * These tests watch the camera's position and size as it follows the player, moves in on a touched
 * object or fades. Room::load takes the scene's objects first, then settings for Player, then
 * settings for Cam. Timings in the scripts follow from the distances and speeds in the scene, so
 * changing a speed means working out the waits again. Close-ups hide objects while they last, and
 * the tests hold them to giving these back even when destroyed midway.
 */
#include "support/room.h"

namespace gloam {
namespace {

// The size of 1.75 and the height of 0.52 are the resting values that several tests expect to see
// restored.
constexpr std::string_view kFollowing =
    "components: {Camera: {size: 1.75}, CameraFollow: {target: Player, dampTime: 5, Height: 0.52}}";

TEST(CameraFollow, FramesThePlayerAndClosesInWhileHeRuns) {
    Room room;
    room.load("", "position: [4, 1]", kFollowing);
    // Height puts the camera at 1 + 0.52 = 1.52. Distance is a share of the view's width: 0.3 *
    // 5.833 = 1.75, so x becomes 4 - 1.75 = 2.25, and the huge dampTime gets it there in one
    // frame. When the run ends, the size grows at 0.2 a second: 1.598 is near 1.7 after 0.5 s, and
    // after 0.8 s it would pass 1.75 but must stop exactly there.
    room.play(R"(
        wait 3
        expect Cam:x == 4 +- 0.001
        expect Cam:y == 1.52 +- 0.001
        set Cam:CameraFollow.Distance 0.3           # of a view 5.833 wide
        set Cam:CameraFollow.dampTime 1000
        frames 1
        expect Cam:x == 2.25 +- 0.001
        set Player:PlayerFoot.Run true
        wait 2
        expect Cam:Camera.size == 1.598 +- 0.003
        set Player:PlayerFoot.Run false
        wait 0.5
        expect Cam:Camera.size == 1.7 +- 0.01
        wait 0.3
        expect Cam:Camera.size == 1.75
    )");
}

TEST(CameraFollow, IsRetunedInsideAZoneAndRestoredOutside) {
    Room room;
    room.load(R"(
        - name: Zone
          position: [5, 0]
          components:
            BoxCollider: {trigger: true}
            CameraControlOncollision: {Player: Player, NewHeight: 1, NewZoom: 1.2, NewZoomSpeed: 2})",
              "", kFollowing);
    // The zoom spans 1.75 - 1.2 = 0.55, which takes about 0.28 s at speed 2. On leaving, ZoomSpeed
    // must stay at 2 until the size is back. At the usual 0.2 the way back would take 2.75 s and
    // miss the check.
    room.play(R"(
        set Player:x 5
        wait 0.5
        expect Cam:Camera.size == 1.2
        expect Cam:CameraFollow.Height == 1
        set Player:x 0
        wait 0.1
        expect Cam:CameraFollow.ZoomSpeed == 2
        wait 0.5
        expect Cam:Camera.size == 1.75
        expect Cam:CameraFollow.Height == 0.52
        expect Cam:CameraFollow.ZoomSpeed == 0.2
    )");
}

TEST(CameraFollow, ChangesHeightBeyondAThreshold) {
    Room room;
    room.load("- {name: Step, components: {ControlHeightFollow: {}}}", "", kFollowing);
    // The threshold lies somewhere between x = 0 and x = 8, and the test does not pin it closer.
    room.play(R"(
        set Player:x 8
        until Cam:CameraFollow.Height == 0.1 within 1
        set Player:x 0
        until Cam:CameraFollow.Height == 0.52 within 1
    )");
}

TEST(CloseUp, GoesInHoldsAndComesBack) {
    Room room;
    room.load(R"(
        - {name: Dust}
        - {name: Key, position: [5, 0], components: {BoxCollider: {}}}
        - name: Dresser
          position: [1, 0]
          components:
            BoxCollider: {}
            ZoomIfTouchDresser: {Cam: Cam, TargetZoom: 3, ZoomInSpeed: 2, MoveSpeed: 4, WaitTime: 1, Key: Key,
                                 ObjectsToDisable: [{Obj2Disable: Dust}]})");
    // Dust and Key's collider must go off with the tap itself, before any frame is asked for. The
    // tap at 1.1 s falls within the close-up and must neither restart nor end it. The last tap
    // begins a new one, to be cut short below.
    room.play(R"(
        tap Dresser
        expect Dust:active == false
        expect Key:BoxCollider.enabled == false
        wait 1.1
        tap Dresser                                 # changes nothing
        wait 0.7
        expect Cam:Camera.size == 3 +- 0.04
        expect Cam:x == 1
        until Dresser:ZoomIfTouchDresser.once == true within 1.3
        expect Cam:Camera.size == 5 +- 0.04
        expect Cam:x == 0
        expect Dust:active == true
        expect Key:BoxCollider.enabled == true
        tap Dresser
    )");
    // Dresser goes while Dust is hidden again, so its removal has to bring Dust back.
    room.object("Dresser").destroy();
    room.play("frames 1\nexpect Dust:active == true");
}

TEST(FadeControl, DipsThroughBlackAndSwitchesItselfOff) {
    Room room;
    room.load();
    // The first dip is over within 0.4 + 0.07 + 1.4 + 0.6 = 2.47 s and leaves the component
    // disabled, hence the enabling by hand. With IsItAnimation set, 3 s is thus long enough to
    // show that the black stays.
    room.play(R"(
        call Cam:FadeControl.fadeOut
        wait 0.4
        expect Cam:FadeControl.alpha == 0.8 +- 0.001    # two passes a frame
        wait 0.07
        expect Cam:FadeControl.alpha == 1
        wait 1.4
        expect Cam:FadeControl.alpha == 1
        until Cam:FadeControl.enabled == false within 0.6
        expect Cam:FadeControl.alpha == 0

        set Cam:FadeControl.IsItAnimation true
        set Cam:FadeControl.enabled true
        wait 3
        expect Cam:FadeControl.alpha == 1
    )");
}

TEST(CameraHelpers, FollowAChosenTargetAndTuneHeightAndZoom) {
    Room room;
    // MainCam names Player here, which is why Player carries a disabled CameraFollow: varr2 has to
    // arrive as its MaxZoom.
    room.load(R"(
        - {name: Bird, position: [8, 2]}
        - name: Tuner
          components: {CamFollowControl: {DestinationObj: Bird, MainCam: Player, varr2: 2}, ZoomInPic: {ZoomSpeed: 1}})",
              "components: {CameraFollow: {enabled: false}}",
              "components: {FollowObject: {target: [Player, Bird], WhichOne: 1, CamSpeed: 9, Height: 1},"
              " ChangeYCamera: {}}");
    // WhichOne counts from 0, so 1 picks Bird at (8, 2), and Height 1 brings the camera to (8, 3).
    // Meanwhile ZoomInPic takes the size from 5 to 3.
    room.play(R"(
        expect Cam:CameraFollow.Height == 0.52
        expect Player:CameraFollow.MaxZoom == 2
        frames 119
        expect Cam:x == 8 +- 0.01
        expect Cam:y == 3 +- 0.01
        expect Cam:CameraFollow.Height == 0.1
        expect Cam:Camera.size == 3 +- 0.02
    )");
}

TEST(CloseUp, BringsBackWhatItHidEvenIfItIsCutShort) {
    Room room;
    room.load(R"(
        - {name: Dust}
        - name: Photo
          position: [1, 2]
          components: {BoxCollider: {}, ZoomIfTouch: {Cam: Cam, TargetZoom: 5, WaitTime: 1, ObjectsToDisable: [Dust]}})");
    // The first close-up runs its full course. TargetZoom equals the camera's size of 5, so little
    // more than the WaitTime of 1 s passes. The second tap hides Dust again just before Photo is
    // destroyed.
    room.play("tap Photo\nexpect Dust:active == false\nuntil Dust:active == true within 1.1\ntap Photo");
    room.object("Photo").destroy();
    room.play("frames 1\nexpect Dust:active == true");
}

}  // namespace
}  // namespace gloam
