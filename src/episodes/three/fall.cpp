/*
 * Carries the player from the run into the fall through the landing and the talks after it. The
 * run is set off by position, while the later steps are routines that poll a dialogue, a timeline
 * or a distance and then hand control back. A once flag lets most of these waits end early when
 * their step is already done.
 */
#include "episodes/three/fall.h"

#include "cinematics/end_scenes/end_scenes.h"
#include "cinematics/timelines/cut_scenes.h"
#include "core/dialogue/dialogue.h"
#include "core/idioms/hand_off.h"
#include "core/idioms/staging.h"
#include "core/player/point_go.h"
#include "mechanics/companion/companion.h"

namespace gloam {
namespace {

constexpr float kRunStartsX = 8;
constexpr int kRunClip = 7;
constexpr float kRunningPace = 1.2f;
constexpr int kRunEndsTick = 25, kShotEndsTick = 40;
constexpr float kMayRunLeftOfX = 155;
constexpr int kStandUpPose = 7;
constexpr int kOtherTalksPose = 1;
constexpr float kTalkingDistance = 1.5f;

}  // namespace

void CloseToFall::onFrame() {
    if (once || Player->x() <= kRunStartsX) return;
    Player->get<Animator>()->speed = kRunningPace;
    HandBack(Player).walkLockOff();
    TakeOver(Player).clip(kRunClip);
    SecondCam->setActive(true);
    TakeOver(MainCamera).itemBarHidden().cameraOff().pauseOff();
    once = true;
    start(followTheShot());
}

Routine CloseToFall::followTheShot() {
    const Ref<CutSceneCamera> shot = SecondCam->get<CutSceneCamera>();
    // The timeline is read every half second, so the run stops at the first look after tick 25,
    // not exactly on it.
    co_await until([&] { return shot->Timer > kRunEndsTick; }, every(0.5f));
    Player->get<Animator>()->speed = 1;
    HandBack(Player).clipReset();

    // Both must hold: a talk that ends at tick 30 still waits for the timeline to pass 40, and a
    // longer talk keeps the shot open.
    co_await until([&] { return dialogueFinished(SecondCam) && shot->Timer > kShotEndsTick; }, every(0.5f));
    HandBack(Player).walkLockOff();
    start(SecondCam->get<CameraEndScene>()->fadeOut());
    co_await seconds(4);
    object().setActive(false);
}

Routine SinaAfterFall::recover() {
    Player->get<PointGo2>()->DisableRun = true;
    co_await until([this] { return once || dialogueFinished(LastDialog); }, every(0.5f));
    if (!once) co_await teachTheSwitch();
    // The loop never sets DisableRun again. It clears it at every look that finds the player left
    // of 155, and otherwise leaves it as it is.
    while (true) {
        if (Player->x() < kMayRunLeftOfX) Player->get<PointGo2>()->DisableRun = false;
        co_await seconds(2);
    }
}

Routine SinaAfterFall::teachTheSwitch() {
    Kh->get<KhMove>()->ChangeAbility = true;
    activate(SeedDialog);
    activate(Tutorial);
    co_await seconds(8);
    deactivate(Tutorial);
    once = true;
    co_await seconds(0.5f);
}

Routine SinaStandUp::standUpAfterTheTalk() {
    co_await until([this] { return !once || dialogueFinished(CinemaObj); }, every(0.01f));
    if (!once) co_return;
    TakeOver(Player).walkLockOn().pose(kStandUpPose);
    co_await seconds(5);
    HandBack(Player).poseReset().walkLockOff();
    once = false;
}

Routine LookForOthers::watchCompanion() {
    constexpr float kSight = 2;
    while (!once) {
        // At a gap of 2 or more he takes pose 0. With him at 4 and the companion at 5 he takes
        // PosNumberR; at equal x he keeps his last pose.
        if (gapInX(*Kh, object()) >= kSight) {
            setPose(object(), 0);
        } else if (Kh->x() != x()) {
            setPose(object(), Kh->x() > x() ? PosNumberR : PosNumberL);
        }
        co_await seconds(0.2f);
    }
}

Routine LookForOthers::talkWhenApproached() {
    // Each tap starts a wait of its own. The first to succeed sets once, which makes the others
    // return without opening the talk again.
    co_await until([this] { return once || isApproached(); }, every(0.01f));
    if (once) co_return;
    CinemaObject->setActive(true);
    setPose(object(), kOtherTalksPose);
    TakeOver(Player).walkLockOn();
    once = true;
}

bool LookForOthers::isApproached() const {
    return Facing::isLeft(*Player) && WalkUpCheck::near(*Player, object(), kTalkingDistance) &&
           Player->x() > x();
}

}  // namespace gloam
