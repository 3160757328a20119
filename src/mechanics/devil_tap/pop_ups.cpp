#include "mechanics/devil_tap/pop_ups.h"

#include "mechanics/devil_tap/round.h"

namespace gloam {

namespace {

HealthController& tally(const World& world) {
    return *world.findTagged("Player")->get<HealthController>();
}

}  // namespace

void PopUp::onFrame() {
    if (GetDestroyed) object().destroy();
}

void PopUp::die(const Template& remains) {
    audio().stop(AppearSound);
    audio().play(DeathSound);
    spawn(remains, object().position());
    GetDestroyed = true;
}

void ifTouchScaryJin::onTap() {
    int& kills = tally(world()).JinKilled;
    kills = truncated(kills + 1.0);
    die(JinDead);
}

void ifTouchGoodGhost::onTap() {
    HealthController& player = tally(world());
    player.Health += HurtAmount;
    player.GhostKilled = truncated(player.GhostKilled + 1.0);
    die(GhostDead);
}

void JinMiniGame::Hurt(int HurtAmount) {
    tally(world()).Health += static_cast<float>(HurtAmount);
}

}  // namespace gloam
