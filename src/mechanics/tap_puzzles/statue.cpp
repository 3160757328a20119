/*
 * Turns a tap on the statue into a tapping contest. Once the player is near, his push clip runs to
 * a third and freezes; from then on the effort xx sets its pose until the threshold is passed and
 * the statue gives way. The flags once and once2 hand this from the routine to onFrame.
 */
#include "mechanics/tap_puzzles/statue.h"

#include "core/idioms/hand_off.h"
#include "core/idioms/staging.h"

namespace gloam {
namespace {

constexpr int kPushClip = 8;
constexpr std::string_view kPushState = "PlayerPush";
constexpr float kHoldPoint = 0.33f;  // shares of the push
constexpr float kFollowThrough = 0.66f;
constexpr float kEnoughEffort = 64;

}  // namespace

Routine AnimTap::leanInWhenNear() {
    co_await until([this] { return once || WalkUpCheck::near(*Player, object()); }, every(0.01f));
    // Another tap's routine may have leaned him in already.
    if (once || moved_) co_return;
    const auto player = Player->get<Animator>();
    player->setInt("CutAnim", kPushClip);
    player->speed = 1;
    TakeOver(Player).walkLockOn();
    once = true;
}

void AnimTap::onFrame() {
    Animator& player = *Player->get<Animator>();
    if (once && player.normalisedTime() > kHoldPoint) {
        player.speed = 0;
        once = false;
        once2 = true;
    }
    if (once2 && xx < 66) strain(player);
    if (once2 && xx > kEnoughEffort) giveWay(player);
}

void AnimTap::strain(Animator& player) {
    Timer = truncated(static_cast<float>(Timer) - 300 * frameTime());
    if (input().pressed()) {
        Timer = 100;
        xx += Power * frameTime();
        player.speed = 0.01f;
    }
    // A tap stays fresh for about a third of a second (100 / 300), leaking 0.5 a second; then
    // effort drops at 65 a second until just under 32.
    if (xx >= 32 && xx < 65) xx -= (Timer > 0 ? 0.5f : 65) * frameTime();
    player.play(kPushState, xx / 100);
}

void AnimTap::giveWay(Animator& player) {
    once2 = false;
    moved_ = true;
    get<ClipPlayer>()->play("StatueMove");
    activate(ObjToActive);
    player.speed = 1;
    player.play(kPushState, kFollowThrough);
    start(DoIt());
}

Routine AnimTap::DoIt() {
    co_await seconds(1.5f);
    HandBack(Player).walkLockOff().clipReset();
    remove();
}

}  // namespace gloam
