/*
 * Runs a round of devil tapping: the start button changes the clock's speed and swaps two objects,
 * one component turns damage into camera effects and the end of the round, and another turns its
 * kill counts into text.
 */
#include "mechanics/devil_tap/round.h"

#include "components/idioms/press_in.h"
#include "components/tints/shakes.h"

namespace gloam {

namespace {

constexpr float kMostDamage = 100;

}  // namespace

Routine ifTouchStartMiniGame::playIntro() {
    clock().setScale(3);
    co_await seconds(3);
    clock().setScale(0.4f);
}

Routine ifTouchStartMiniGame::beginRound() {
    clock().setScale(1);
    co_await pressIn(*this);
    clock().setScale(1);  // the intro may have ended in the meantime
    deactivate(ObjToDeactive);
    activate(ObjToActive);
}

void HealthController::onFrame() {
    // Damage 50 gives blur 0.25 and shake 0.033. At exactly 100 neither branch runs, so both
    // effects keep their last values.
    if (Health < kMostDamage) {
        MainCamera->get<MotionBlur>()->amount = Health / 200;
        MainCamera->get<ShakyMove>()->ShakyAmount = Health / 1500;
    } else if (Health > kMostDamage) {
        MainCamera->get<ShakyMove>()->ShakyAmount = 0.01f;
        activate(GameOver);
        deactivate(JinMaker);
    }
}

void MiniGameScore::onFrame() {
    const HealthController& tally = *HealthObj->get<HealthController>();
    Score = tally.JinKilled;
    Ghost = tally.GhostKilled;
    std::string& text = get<TextMesh>()->text;
    text.clear();
    // Zero takes the singular too: 0 and 1 read "Devil", 2 reads "Devils".
    fmt::format_to(std::back_inserter(text), "You killed {} {}", Score, Score < 2 ? "Devil" : "Devils");
}

}  // namespace gloam
