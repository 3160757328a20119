/*
 * Runs the close-ups and cutscene shots of the house. On starting, a shot takes what it needs from
 * the main camera and calls reveal, and its handBack undoes this at the end. A shot closes after
 * WaitTime, on the back key or through a button component beside it that sets BackBtnBool. Some
 * handBacks also open the next step: the couch's frees the upper frame, and the dresser's sets one
 * of the flags of the Jin's gate.
 */
#include "episodes/two/house_shots.h"

#include "cinematics/timelines/cut_scenes.h"
#include "components/activation/control_locks.h"
#include "components/audio/cue_players.h"
#include "core/idioms/hand_off.h"
#include "core/idioms/staging.h"
#include "core/objects/tappable.h"
#include "core/player/point_go.h"
#include "episodes/two/cup_and_jin.h"
#include "episodes/two/house_taps.h"

namespace gloam {
namespace {

constexpr float kFloorY = -1.1f;
constexpr float kBeforeTheJinX = -0.2186871f;
constexpr int kAfterTheJinClip = 4;

// A cutscene has turned his scale to the right; this brings the flag into line.
void noteFacingRight(Object& player) {
    player.get<PointGo2>()->FacingRight = false;
}

// The television's shot and the Jin's find the main camera for themselves.
void borrowMainCamera(const Component& shot) {
    if (const auto camera = shot.mainCamera()) TakeOver(camera).itemBarHidden().cameraOff();
}

}  // namespace

void CameraTvEnd::onStart() {
    borrowMainCamera(*this);
    reveal();
    start(closeAfter(WaitTime));
}

void CameraTvEnd::onFrame() {
    closeOnBackKey(CanPassScene);
    if (BackBtnBool) start(fadeOut());
}

void CameraTvEnd::handBack() {
    HandBack(CameraToActive).mainCameraOn();
    // Looked up only after mainCameraOn, because borrowMainCamera had switched the camera off and
    // one that is not found is not restored.
    if (const auto camera = mainCamera()) restore(camera);
    HandBack(Player).clipReset();
    deactivate(ObjToDeActive);
}

void CameraJin2::onStart() {
    borrowMainCamera(*this);
    // Started without being awaited, so its pause runs within WaitTime and does not delay the
    // reveal.
    start(stagePlayer());
    reveal();
    start(closeAfter(WaitTime));
}

Routine CameraJin2::stagePlayer() {
    HandBack(Player).clipReset().placePlayer(kBeforeTheJinX);
    Player->setScaleX(Facing::kPlayerScale);
    co_await seconds(waitForPlayerAnim);
    TakeOver(Player).clip(kAfterTheJinClip);
}

void CameraJin2::handBack() {
    HandBack(CameraToActive).mainCameraOn();
    if (const auto camera = mainCamera()) restore(camera);
    HandBack(Player).clipReset();
    deactivate(ObjToDeActive);
    noteFacingRight(*Player);
}

void CameraCouchEnd::onStart() {
    TakeOver(CameraToActive).itemBarHidden();
    audio().play(AudioName);
    start(standUpBeforeTheEnd());
    reveal();
    start(closeAfter(WaitTime));
}

Routine CameraCouchEnd::standUpBeforeTheEnd() {
    // With a WaitTime of 10 he is back on the floor after 7 seconds, while the shot still has
    // three to run.
    co_await seconds(WaitTime - 3);
    Player->setY(kFloorY);
    HandBack(Player).clipReset();
}

void CameraCouchEnd::onGui(Gui& gui) {
    // The pause button goes when the overlay snaps to clear, later than the item bar, which
    // onStart hides.
    if (overlay.step(gui, frameTime(), fadeOutTexture) == FadeOverlay::Snap::ToClear)
        TakeOver(CameraToActive).pauseOff();
}

void CameraCouchEnd::handBack() {
    restore(CameraToActive);
    deactivate(ObjToDeActive);
    activate({ObjToActive, Obj2ToActive});
    noteFacingRight(*Player);
    Player->setY(kFloorY);
    audio().stop(AudioName, 3);
    // Until this is set, a tap on the upper frame returns at once from its turnWhenReached.
    Frame->get<ifTouchFrameUp>()->ok = true;
    Frame->get<ObjectSimple>()->ObjectDistance = objDistance::Near;
}

void CameraDresserEnd::onStart() {
    if (CameraToActive) TakeOver(CameraToActive).cameraOff();
    reveal();
}

void CameraDresserEnd::onFrame() {
    // The member Key hides the enum of the same name, hence the gloam:: prefix. BackBtnBool stays
    // set, so further frames may start fadeOut again, which its once flag allows for.
    if (CanPassScene && !Key && (BackBtnBool || input().pressed(gloam::Key::Escape))) start(fadeOut());
}

Routine CameraDresserEnd::fadeOut() {
    overlay.darken();
    // The first routine through clears once before its pause, so any other stays in this wait and
    // cannot hand back a second time.
    co_await until([this] { return once && overlay.alpha > overlay.blackAbove; }, every(0.1f));
    once = false;
    co_await seconds(FadeOverlay::kCutTime);
    handBack();
    object().setActive(false);
}

void CameraDresserEnd::handBack() {
    HandBack(CameraToActive).mainCameraOn().pauseOn().remarkShown();
    HudLayers(CameraToActive).runItemBar(true);
    HandBack(Player).clipReset();
    JinCtrl->get<JinController>()->FoundKey = true;
    Dresser->setActive(false);
}

void AllahFrameEndScene::onStart() {
    if (MainCamera) TakeOver(MainCamera).itemBarHidden().pauseOff().cameraOff();
    reveal();
    start(closeAfter(WaitTime));
}

void AllahFrameEndScene::handBack() {
    // Only the item bar returns here. The camera and the pause button stay off for the glass
    // door's shot, which starts below.
    if (MainCamera) HandBack(MainCamera).itemBarShown();
    deactivate(ObjToDeActive);
    activate(ObjToActive);
    CamGlassActive->setActive(true);
    // Whatever must happen without a glass door belongs above this line.
    if (!GlassDoor) return;
    GlassDoor->get<CutSceneObject>()->setEnabled(true);
    GlassDoor->get<playAudio>()->setEnabled(true);
    GlassDoor->get<TypeDisable>()->setEnabled(true);
}

bool ShotBackButton::clicked(Gui& gui, Color tint) const {
    // Must precede the button, whose rectangle is in virtual screen units: 10 to 74 across and 410
    // to 474 down.
    VirtualScreen::use(gui, GuiDepth::kItemBar);
    gui.color = tint;
    return gui.button({10, 410, 64, 64}, BtnTexture, gui.skin().style(""));
}

void BackBtnTv::onGui(Gui& gui) {
    if (clicked(gui, Color::white(0.5f))) get<CameraTvEnd>()->BackBtnBool = true;
}

void BackBtn::onGui(Gui& gui) {
    constexpr Color kGreyedOut{0.5f, 0.5f, 0.5f, 0.5f};
    CameraDresserEnd& shot = *get<CameraDresserEnd>();
    // The call to clicked comes first because it also draws the button. With the key test in
    // front, the grey button would not appear at all.
    if (clicked(gui, shot.Key ? kGreyedOut : Color::white()) && !shot.Key) shot.BackBtnBool = true;
}

}  // namespace gloam
