/*
 * Stages the scenes with Fonos as chains of polled waits. At the gate, two flags record who has
 * arrived, and the talk follows when the gate's clip has stopped. In the last talk, three routines
 * run strictly one after another and pass the same two flags along, so the value one routine
 * leaves behind is what lets the next one start.
 */
#include "episodes/three/fonos.h"

#include "cinematics/timelines/cut_scenes.h"
#include "components/fades/level_exits.h"
#include "core/dialogue/dialogue.h"
#include "core/idioms/hand_off.h"
#include "core/idioms/staging.h"
#include "core/player/point_go.h"

namespace gloam {
namespace {

constexpr int kEntrancePose = 4, kStandingPose = 0;
constexpr float kEntranceEndsX = 1.241f;
constexpr float kStopsBeforeGate = 2;
constexpr int kAtTheGateClip = -1;
constexpr int kCardLine = 19, kTabletLine = 15;

bool isAtLine(const Ref<Object>& talk, int line) {
    return talk->get<Dialogue>()->DialogueNumber == line;
}

}  // namespace

void ControlFonos1::onCreate() {
    setPose(object(), kEntrancePose);
}

void ControlFonos1::onFrame() {
    if (once || x() >= kEntranceEndsX) return;
    setPose(object(), kStandingPose);
    once = true;
}

Routine WaitForGate::playScene() {
    co_await openWhenBothArrive();
    co_await until([this] { return !Animer->get<ClipPlayer>()->playing(); }, every(0.1f));
    disable(Fonos->get<Animator>());
    TakeOver(Fonos).dialogueOn();
    once = true;
    co_await until([this] { return dialogueFinished(Fonos); }, every(0.1f));
    HandBack(Player).walkLockOff();
    once = false;
}

Routine WaitForGate::openWhenBothArrive() {
    // The loop ends only when both flags are false. With the gate at 10, Fonos counts as arrived
    // beyond 8 and the player beyond 10. A player who comes first is locked in place while the
    // loop goes on looking for Fonos.
    while (once || once2) {
        const bool fonosIsHere = Fonos->x() > x() - kStopsBeforeGate;
        if (fonosIsHere) {
            setPose(Fonos, kStandingPose);
            disable(Fonos->get<CutSceneObject>());
            once2 = false;
        }
        if (Player->x() > x()) {
            TakeOver(Player).walkLockOn().clip(kAtTheGateClip);
            if (!once2) Animer->get<ClipPlayer>()->crossFade("OpeningGate", 2);
            if (fonosIsHere) {
                co_await seconds(1);
                once = false;
            }
        }
        co_await seconds(0.1f);
    }
}

Routine LastFonosTalkController::playScene() {
    TakeOver(Player).walkLockOn();
    co_await offerCard();
    co_await tellOfTheBomb();
    co_await leaveAfterTheNews();
}

Routine LastFonosTalkController::offerCard() {
    co_await until([this] { return !once1 || isAtLine(Fonos, kCardLine); }, every(0.01f));
    if (once1) {
        Card->setActive(true);
        once1 = false;
        once2 = true;
    }
    // An empty Card reference is the sign that the card is gone. Clearing once2 afterwards opens
    // the loop in tellOfTheBomb, which runs while it is false.
    co_await until([this] { return !once2 || !Card; }, every(0.01f));
    if (once2) CameraCard->setActive(true);
    once2 = false;
}

Routine LastFonosTalkController::tellOfTheBomb() {
    while (!once2) {
        if (isAtLine(BombDialogue, kTabletLine)) activate(Tablet);
        if (dialogueFinished(BombDialogue)) {
            CameraNews->setActive(true);
            once2 = true;
        }
        co_await seconds(0.01f);
    }
}

Routine LastFonosTalkController::leaveAfterTheNews() {
    while (once2) {
        // once1, false since the card, lets the turn happen a single time. The exit test below
        // compares positions alone.
        if (!once1 && dialogueFinished(CameraNews)) {
            Player->get<PointGo2>()->FacingRight = true;
            once1 = true;
        }
        if (Player->x() < Fonos->x()) {
            get<FadeOutGoLevel>()->setEnabled(true);
            once2 = false;
        }
        co_await seconds(0.01f);
    }
}

}  // namespace gloam
