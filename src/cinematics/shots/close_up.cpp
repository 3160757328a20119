/*
 * Plays a close-up as a chain of coroutines. closeUp waits for the player to arrive, locks him and
 * moves the main camera in, then starts one of two returns. Each return restores the camera's
 * following, the player's animation speed and his walking.
 */
#include "cinematics/shots/close_up.h"

#include "core/camera/camera_follow.h"
#include "core/dialogue/dialogue.h"
#include "core/idioms/hand_off.h"
#include "core/idioms/staging.h"

namespace gloam {

Routine ControlMainCameraAndPlayer::closeUp() {
    constexpr float kFrozen = 0.001f;
    co_await until([this] { return WalkUpCheck::reached(*Player, object()); }, every(0.1f));
    TakeOver(Player).walkLockOn();
    animatePlayerAt(kFrozen);
    follow(false);
    while (!closeIn()) co_await seconds(0.01f);

    audio().play(AudioName);
    // A dialogue that is already finished takes the timed return.
    start(EndByDialog && !dialogueFinished(object()) ? returnAfterDialogue() : returnAfterAPause());
}

// One step of zoom and descent; both must be done to end the loop, so speed has to be positive. At
// speed 0.1 a size of 1.25 becomes 1.15, which is under 1.2 and close enough.
bool ControlMainCameraAndPlayer::closeIn() {
    constexpr float kClosest = 1.1f, kCloseEnough = 1.2f;
    float& size = MainCamera->get<Camera>()->size;
    if (size > kClosest) size -= speed;
    if (MainCamera->y() > y()) MainCamera->move(0, -speed);
    return size < kCloseEnough && MainCamera->y() <= y();
}

Routine ControlMainCameraAndPlayer::returnAfterAPause() {
    switchObjects();
    co_await seconds(3);
    follow(true);
    animatePlayerAt(0.5f);
    co_await seconds(2);
    HandBack(Player).walkLockOff();
    animatePlayerAt(1);
}

Routine ControlMainCameraAndPlayer::returnAfterDialogue() {
    co_await until([this] { return dialogueFinished(object()); }, every(0.1f));
    follow(true);
    animatePlayerAt(0.1f);
    co_await seconds(1);
    animatePlayerAt(1);
    co_await seconds(1);
    HandBack(Player).walkLockOff();
    switchObjects();
}

void ControlMainCameraAndPlayer::follow(bool on) const {
    MainCamera->get<CameraFollow>()->Following = on;
}

void ControlMainCameraAndPlayer::switchObjects() const {
    activate(ObjToActive);
    deactivate(ObjToDeactive);
}

}  // namespace gloam
