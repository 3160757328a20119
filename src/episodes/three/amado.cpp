/*
 * Plays two scenes with Amado as timed sequences, with `once` marking the stage. DoorSound zooms
 * in during the talk and then gives control back. AmadoGunStore runs three steps in order, each
 * begun by the player crossing a line, and its walk lock stays on after the last.
 */
#include "episodes/three/amado.h"

#include "core/camera/camera_follow.h"
#include "core/dialogue/dialogue.h"
#include "core/idioms/hand_off.h"
#include "core/player/point_go.h"

namespace gloam {
namespace {

constexpr int kListeningPose = 15, kShockedPose = 14;
constexpr float kOpeningZoom = 1.5f, kClosestZoom = 1.1f, kZoomAfterwards = 1.3f;
constexpr float kZoomStep = 0.003f;  // every 0.05 s
constexpr float kHurtStartsX = -107.2f, kBesideAmadoX = -107.53f;
constexpr float kBackOutGap = 0.5f;  // beyond the store, on the way back out

}  // namespace

Routine DoorSound::listenAtTheDoor() {
    const Ref<CameraFollow> follow = MainCam->get<CameraFollow>();
    // A false `once` skips the opening but not the zoom or the wait for the dialogue.
    co_await until([this] { return !once || Player->x() < x(); }, every(0.05f));
    if (once) {
        TakeOver(object()).dialogueOn();
        follow->MaxZoom = kOpeningZoom;
        TakeOver(Player).walkLockOn().pose(kListeningPose);
        audio().play("amadodoor");
        once = false;
        co_await seconds(0.05f);
    }
    // From 1.5 down to 1.1 in steps of 0.003 takes 134 steps, or about 6.7 seconds. A zoom already
    // at 1.1 or less skips the loop.
    while (follow->MaxZoom > kClosestZoom) {
        follow->MaxZoom -= kZoomStep;
        co_await seconds(0.05f);
    }
    once = true;
    // Waits before testing, so the talk lasts at least 1.05 seconds from here.
    do {
        co_await seconds(0.05f);
        co_await seconds(1);
    } while (!dialogueFinished(object()));
    HandBack(Player).poseReset();
    follow->MaxZoom = kZoomAfterwards;
    follow->Following = true;
    HandBack(Player).walkLockOff();
    once = false;
}

Routine AmadoGunStore::playScene() {
    Doors->get<ClipPlayer>()->play("AmadoInStore");
    co_await until([this] { return once || Player->x() < x(); }, every(0.01f));
    if (!once) TakeOver(object()).dialogueOn();
    once = true;
    // The player must come back to half a unit right of the store, so the door cannot open while
    // he is still on the left.
    co_await until([this] { return Player->x() > x() + kBackOutGap; }, every(0.01f));
    co_await openDoor();
    co_await until([this] { return Player->x() < kHurtStartsX; }, every(0.01f));
    co_await hurtAmado();
}

// Holds the player for about 32 seconds, then clears `once` for the next stage.
Routine AmadoGunStore::openDoor() {
    TakeOver(Player).walkLockOn();
    activate(wait);
    co_await seconds(2);
    Doors->get<ClipPlayer>()->play("GunDoorOpen");
    co_await seconds(30);
    Player->get<PointGo2>()->FacingRight = true;
    deactivate(Scar);
    once = false;
}

Routine AmadoGunStore::hurtAmado() {
    TakeOver(Player).walkLockOn();
    // Moves him 0.33 left of the line that triggered this, to a fixed spot for the clip.
    Player->setX(kBesideAmadoX);
    Doors->get<ClipPlayer>()->play("AmadoGetHurt");
    co_await seconds(0.27f);
    TakeOver(Player).pose(kShockedPose);
    once = true;
}

}  // namespace gloam
