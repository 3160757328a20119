/*
 * Plays out three scene endings, each moving from a finished talk through a fade to a scene load.
 * Two of them share a base whose darkening picture and falling sound run side by side, and the
 * load waits until both are done. The third has no sound fade: it moves from meeting to blow to
 * black screen, one flag guarding each step. The flags matter because the frame and GUI callbacks
 * test their conditions again and again.
 */
#include "episodes/three/endings.h"

#include "cinematics/timelines/cut_scenes.h"
#include "components/audio/volume_fades.h"
#include "components/idioms/level_transition_fade.h"
#include "components/tints/shakes.h"
#include "core/dialogue/dialogue.h"
#include "core/idioms/hand_off.h"
#include "core/player/player_parts.h"

namespace gloam {
namespace {

constexpr float kEncounterStartsX = 4.2f, kBeforeTheEnemyX = 3.03f;
constexpr int kEncounterPose = 99;
constexpr float kClosestShot = 1, kCreepRate = 0.035f;  // orthographic size, and its fall per second

}  // namespace

void FadingEnding::fadeSound() const {
    get<FadeOutAudio>()->setEnabled(true);
}

bool FadingEnding::hasJustFadedOut() {
    // The overlay must be above blackAbove, 0.99 here, and the audio silent in the same call.
    // Setting once2 makes later calls return false, so a caller that polls every frame starts a
    // single load.
    if (once2 || overlay.alpha <= overlay.blackAbove || !isSilent(get<FadeOutAudio>()->Volume)) return false;
    once2 = true;
    return true;
}

Routine FadingEnding::lingerAndLoad(std::string_view scene) {
    co_await seconds(2);
    loadScene(scene);
}

Routine ComeWithME::leaveAfterTheTalk() {
    co_await until([this] { return once || dialogueFinished(object()); }, every(0.5f));
    if (!once) {
        fadeSound();
        overlay.darken();
        once = true;
        co_await seconds(0.5f);
    }
    co_await until([this] { return hasJustFadedOut(); }, every(0.5f));
    loadScene("Episode03-02");
}

void AmadoTakeOrder::onFrame() {
    if (dialogueFinished(DialogObject)) lowerGunAndCreepIn();
    if (hasJustFadedOut()) start(GoLevel());
}

void AmadoTakeOrder::lowerGunAndCreepIn() {
    // The finished talk is seen again on every frame, so once keeps the fade routine and the clip
    // from restarting. The zoom below it is meant to run each time.
    if (!once) {
        start(Do());
        get<ClipPlayer>()->crossFade("AmadoGunDown", 0.5f);
        once = true;
    }
    Camera& shot = *DialogObject->get<Camera>();
    // The fall is scaled by frame time: from size 1.35 the shot needs about ten seconds to reach
    // 1.
    if (shot.size > kClosestShot) shot.size -= kCreepRate * frameTime();
}

void AmadoTakeOrder::onGui(Gui& gui) {
    if (fadePicture(gui) == FadeOverlay::Snap::ToClear) setEnabled(false);
}

Routine AmadoTakeOrder::Do() {
    co_await seconds(6);
    fadeSound();
    overlay.darken();
}

void CloseToEnemy::onFrame() {
    if (!once && Player->x() < kEncounterStartsX) meet();
    if (!yebar && dialogueFinished(SecondCam)) strike();
}

void CloseToEnemy::meet() {
    activate(AudioObject);
    TakeOver(MainCamera).hudOff().cameraOff();
    SecondCamCtrl->setActive(true);
    SecondCam->setActive(true);
    if (const auto footsteps = Player->get<PlayerFoot>()) footsteps->remove();
    start(DoWithDelay());
    Player->setX(kBeforeTheEnemyX);
    TakeOver(Player).pose(kEncounterPose).walkLockOn();
    once = true;
}

void CloseToEnemy::strike() {
    activate(Blood);
    disable(SecondCam->get<ColorCurves>());
    SecondCam->get<ShakyRotate>()->ShakyAmount = 0;
    SecondCamCtrl->get<ShakyMove>()->ShakyAmount = 0;
    disable(SecondCam->get<CutSceneCamera>());
    Quat level = SecondCam->localRotation();
    level.z = 0;
    SecondCam->setLocalRotation(level);
    start(finishit());
    yebar = true;
}

void CloseToEnemy::onGui(Gui& gui) {
    // Here once2 starts true and is cleared by the first snap to black, the reverse of its use in
    // FadingEnding.
    if (overlay.step(gui, frameTime(), fadeOutTexture) != FadeOverlay::Snap::ToBlack || !once2) return;
    start(GoLevel());
    once2 = false;
}

Routine CloseToEnemy::DoWithDelay() {
    co_await seconds(1);
    TakeOver(MainCamera).pauseOff();
    Enemy->get<ClipPlayer>()->playDefault();
}

Routine CloseToEnemy::finishit() {
    co_await seconds(4);
    overlay.darken();
}

Routine CloseToEnemy::GoLevel() {
    co_await seconds(1);
    loadScene("01.SunChurch");
}

}  // namespace gloam
