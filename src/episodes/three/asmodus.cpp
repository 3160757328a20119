/*
 * Stages the meeting with Asmodus, the making of the axe and the start of the fight. AxeChecker
 * runs its helpers strictly one after another, changing camera framing while the screen is black.
 * Its last act is to set `OkForFight`, for which AsmodusFight has been polling. The meeting is
 * separate, and leaves the walk lock on when it ends.
 */
#include "episodes/three/asmodus.h"

#include "cinematics/end_scenes/end_scenes.h"
#include "cinematics/triggers/rig_cutscene.h"
#include "core/camera/fade_control.h"
#include "core/dialogue/dialogue.h"
#include "core/idioms/hand_off.h"
#include "core/idioms/staging.h"
#include "core/inventory/inventory.h"
#include "core/inventory/item_givers.h"
#include "core/objects/tappable.h"
#include "episodes/three/framing.h"

namespace gloam {
namespace {

constexpr float kBeforeAsmodusX = 72.1f;
constexpr int kFacingAsmodusPose = 5, kRaisedAxePose = 6;
constexpr int kAsmodusWaitsPose = 1;
constexpr int kBeneathItemBar = -400;  // so that the pieces are seen to leave it
constexpr Framing kAxeFraming{.height = 0.3f, .zoom = 1.5f, .rate = 99};

}  // namespace

Routine AsmodusFirstScene::appearWhenPassed() {
    co_await until([this] { return !once || Player->x() > x(); }, every(0.05f));
    if (once) {
        get<OldCameraEndScene>()->setEnabled(true);
        Player->setX(kBeforeAsmodusX);
        TakeOver(Player).walkLockOn().pose(kFacingAsmodusPose);
        Asmodus->setActive(true);
        co_await seconds(15);
        TakeOver(object()).dialogueOn();
        once = false;
        co_await seconds(0.05f);
    }
    // Reached directly when `once` was false at the start, in which case only the end of the
    // dialogue is awaited.
    co_await until([this] { return dialogueFinished(object()); }, every(0.01f));
    setPose(Asmodus, kAsmodusWaitsPose);
    once = true;
}

Routine AxeChecker::makeAxeWhenGathered() {
    co_await until([this] { return !Axe1 && !Axe2 && !Axe3 && mainCamera(); }, every(0.01f));
    // Kept in a member because the helper routines use the same camera throughout.
    camera_ = mainCamera();
    const Ref<FadeControl> fade = camera_->get<FadeControl>();
    fade->overlay.drawDepth = kBeneathItemBar;
    fade->setEnabled(true);
    // Starting from clear makes untilBlack() wait for this fade rather than pass on an overlay
    // left black.
    fade->overlay.alpha = 0;
    fade->overlay.fadeSpeed = 1;
    fade->fadeOutNoTime();
    TakeOver(Player).walkLockOn();
    co_await untilBlack();
    co_await joinPieces();
    co_await showAxe();
    fade->setEnabled(true);
    fade->fadeOutNoTime();
    co_await untilBlack();
    co_await handOverAxe();
    HandBack(Player).walkLockOff();
    // Undoes the lowered depth, so later fades cover the item bar again.
    fade->overlay.drawDepth = GuiDepth::kFade;
    fade->setEnabled(false);
    // Comes last, so the fight cannot begin while the player is locked or the screen is fading.
    Blocker->get<AsmodusFight>()->OkForFight = true;
}

Routine AxeChecker::untilBlack() {
    const Ref<FadeControl> fade = camera_->get<FadeControl>();
    co_await until([&] { return fade->overlay.isBlack(); }, every(0.01f));
}

// The sounds fall about 2, 3 and 4 seconds after the music starts. Pieces are removed by position,
// not by name, so they must be the three newest items in the inventory.
Routine AxeChecker::joinPieces() {
    audio().play("CombineAxeMusic");
    for (int piece = 0; piece < 3; ++piece) {
        co_await seconds(piece == 0 ? 2 : 1);
        audio().play("CombineAxe");
        camera_->get<Inventory>()->removeNewest();
    }
}

// Framing and pose change behind the black screen. After the fade in begins, the axe stays in view
// for 8 seconds.
Routine AxeChecker::showAxe() {
    kAxeFraming.applyTo(*camera_->get<CameraFollow>());
    co_await seconds(3);
    TakeOver(Player).pose(kRaisedAxePose);
    camera_->get<FadeControl>()->overlay.fadeSpeed = 1;
    camera_->get<FadeControl>()->fadeIn();
    co_await seconds(4);
    audio().play("bigdish");
    co_await seconds(4);
}

// Called on a black screen, which hides the return to the walking view and pose until the fade in
// 2 seconds later.
Routine AxeChecker::handOverAxe() {
    kWalkingFraming.applyTo(*camera_->get<CameraFollow>());
    audio().play("pickup");
    get<AddItemOnEnable>()->setEnabled(true);
    activate(PlayerAxe);
    HandBack(Player).poseReset();
    co_await seconds(2);
    camera_->get<FadeControl>()->fadeIn();
    co_await seconds(2);
}

Routine AsmodusFight::armWhenAllowed() {
    co_await until([this] { return !once || OkForFight; }, every(0.1f));
    // A fight that has already been started ends here, even if `OkForFight` is set.
    if (!once) co_return;
    disable(get<ObjectSimple>());
    TakeOver(object()).colliderOff();
    get<CinematicCTRL>()->setEnabled(true);
    once = false;
}

}  // namespace gloam
