/*
 * Drives the camera of the cup cutscene and the gate to the Jin's. Every frame the camera takes
 * its shot number from the player's AnimPos, aims at that shot's target and plays its effect.
 * CupGlassBreake sets CupUsed on the gate when it is created, and the gate polls that flag
 * together with FoundKey and the player's position.
 */
#include "episodes/two/cup_and_jin.h"

#include "components/audio/music.h"
#include "components/poses/pose_setters.h"
#include "components/tints/color_setters.h"
#include "components/tints/shakes.h"
#include "core/camera/camera_follow.h"
#include "core/idioms/hand_off.h"

namespace gloam {
namespace {

enum CupShot { kCreepIn, kVanishing, kTremor, kCupMoves };

constexpr int kJinClip = 5;
constexpr float kCloseUp = 1;

}  // namespace

void CameraCupController::onFrame() {
    WhichOne = Player->get<AnimPos>()->Positionn;
    aim();
    playShot();
    glide(object(), destination, CamSpeed);
}

void CameraCupController::aim() {
    // With three targets, shot 3 is out of range, so the camera goes on gliding to the destination
    // of the shot before.
    if (WhichOne < 0 || WhichOne >= std::ssize(target) || !target[WhichOne]) return;
    const Vec3 subject = target[WhichOne]->position();
    delta = subject - get<Camera>()->viewportToWorld(Vec2(0.5f));
    destination = framingOf(*get<Camera>(), subject, Height);
}

void CameraCupController::playShot() {
    switch (WhichOne) {
        case kCreepIn: get<Camera>()->size -= 0.02f * frameTime(); break;
        case kVanishing:
            Sar->get<opacity>()->increase = false;
            Sar->get<opacity>()->speed = 5;
            break;
        case kTremor:
            // The exchange sets the flag and returns its old value, so only the first frame of the
            // tremor starts the sound.
            if (std::exchange(once, true)) break;
            audio().play(AudioName);
            get<ShakyMove>()->setEnabled(true);
            break;
        case kCupMoves: CupActive->setActive(true); break;
    }
}

void CupGlassBreake::onCreate() {
    JinCtrl->get<JinController>()->CupUsed = true;
}

void CupGlassBreake::onFrame() {
    if (x() <= PointX) return;
    activate({BrokenGlass, BrokenGlassSound});
    deactivate(RedEye);
}

Routine JinController::appearWhenPassed() {
    // All four must hold in the same sample, so a player already on the left sets it off when the
    // last flag arrives.
    co_await until([this] { return !once && Player->x() < x() && FoundKey && CupUsed; }, every(0.02f));
    TakeOver(Player).clip(kJinClip);
    TakeOver(MainCamera).hudOff().cameraOff();
    MainCamera->size = kCloseUp;
    MusicLevel->get<MusicRandom>()->AudioName = "suslast";
    Cam2->setActive(true);
    once = true;
    object().destroy();
}

}  // namespace gloam
