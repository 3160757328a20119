/*
 * Runs the cutscene as one long routine from the start of the object, while a tap starts a second
 * one that waits for the player to walk up. The two meet in `armed`: whichever clears it does the
 * take-over, and the long routine then waits for the end and hands back. With a cinema camera the
 * hand-back is made under black and the closing step waits for the picture to clear; with the main
 * camera there is no fade.
 */
#include "cinematics/triggers/cinematic_trigger.h"

#include "cinematics/hand_off.h"
#include "core/dialogue/dialogue.h"
#include "core/idioms/staging.h"
#include "core/player/point_go.h"

namespace gloam {
namespace {

constexpr float kBeforeSwitchingOff = 0.1f;

}  // namespace

Routine CinematicTrigger::CutsceneHandOff() {
    // When a tap has taken over, `armed` is false and the loop ends without a take-over of its
    // own.
    while (armed) {
        if (isCued()) {
            takeOver();
            armed = false;
        }
        co_await seconds(kPoll);
    }

    co_await until([this] { return hasEnded(); }, every(kPoll));
    if (!UseMainCam) {
        fade().darken();
        // Leaving skips the release and the hand-back, so the player stays locked until the next
        // scene replaces this one.
        if (leaveScene()) co_return;
        // A fade that outlasts the end signal stays black until the next one.
        co_await until([this] { return hasEnded() && fade().isBlack(); }, every(kPoll));
    }
    releasePlayer();
    handBack();

    if (UseMainCam && DestroyAtEnd) {
        co_await seconds(kBeforeSwitchingOff);
        object().setActive(false);
    } else {
        co_await close();
    }
}

Routine CinematicTrigger::takeOverWhenReached() {
    if (StartBy != StartWay::Touching) co_return;
    co_await until([this] { return !armed || WalkUpCheck::near(*Player, object()); }, every(0.02f));
    // Several taps may leave several routines waiting; the exchange lets just one of them through.
    if (std::exchange(armed, false)) takeOverByTap();
}

Routine CinematicTrigger::close() {
    if (UseMainCam) co_return;
    co_await untilClear();
    co_await putAway();
}

Routine CinematicTrigger::untilClear() {
    co_await seconds(kPoll);
    co_await until([this] { return fade().isClear(); }, every(kPoll));
    colliderOff();
}

Routine CinematicTrigger::putAway() {
    co_await seconds(0.2f);
    // CinemaCam may carry the overlay itself, so it is switched off only after untilClear().
    deactivate(CinemaCam);
    if (!DestroyAtEnd) co_return;
    co_await seconds(kBeforeSwitchingOff);
    object().setActive(false);
}

bool CinematicTrigger::isCued() const {
    if (StartBy == StartWay::JustStart) return true;
    // Touching is never cued from here, so only a tap can start it. Of the two sides,
    // ComeFromRight passes false to hasPassed().
    return StartBy != StartWay::Touching && hasPassed(*Player, object(), StartBy == StartWay::ComeFromLeft);
}

bool CinematicTrigger::endSignal() const {
    return Player->get<PointGo2>()->CinematicEnd == 1;
}

bool CinematicTrigger::endsInPose() const {
    const auto dialogue = get<Dialogue>();
    return SetAnimNumAtEnd && dialogue && dialogue->Finished && Player->get<PointGo2>()->CinematicEnd == 0;
}

void CinematicTrigger::holdPlayer() {
    TakeOver(Player).walkLockOn();
    if (!UseMainCam) dialogueOn();
    // A scene that just starts on the main camera without a pose leaves the remark and the
    // collider as they are.
    if (UseMainCam && StartBy == StartWay::JustStart && AnimNumber == 0) return;
    TakeOver(MainCam).remarkHidden();
    colliderOff();
    if (AnimNumber != 0 && !SetAnimNumAtEnd) TakeOver(Player).pose(AnimNumber);
}

void CinematicTrigger::holdPlayerByTap() {
    dialogueOn();
    TakeOver(Player).walkLockOn();
    colliderOff();
    if (AnimNumber != 0) TakeOver(Player).pose(AnimNumber);
}

void CinematicTrigger::releasePlayer() {
    colliderOff();
    HandBack(Player).walkLockOff();
    // With 0 no pose was set, so there is none to reset.
    if (AnimNumber == 0) return;
    if (endsInPose()) {
        HandBack(Player).poseReset(AnimNumber);
    } else if (UseMainCam) {
        HandBack(Player).poseReset();
    }
}

void CinematicTrigger::handCameraBack() {
    HandBack(MainCam).followOn().mainCameraOn().hudOn();
    // fade() may need CinemaCam, which can be left empty when the main camera shows the scene.
    if (UseMainCam) return;
    cinemaCameraOff(*CinemaCam);
    fade().lighten();
}

void CinematicTrigger::colliderOff() {
    if (DisableCollider) TakeOver(object()).colliderOff();
}

void CinematicTrigger::dialogueOn() {
    if (get<Dialogue>()) TakeOver(object()).dialogueOn();
}

}  // namespace gloam
