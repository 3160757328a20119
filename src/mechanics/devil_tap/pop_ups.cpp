/*
 * Turns a tap on a figure into a count, a sound and its remains, with the totals kept by the
 * HealthController of the object tagged "Player". Dying only sets a flag, and onFrame then removes
 * the figure.
 */
#include "mechanics/devil_tap/pop_ups.h"

#include "components/idioms/spawn_if_room.h"
#include "core/idioms/count_up.h"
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
    spawnIfRoom(*this, remains, object().position());
    GetDestroyed = true;
}

void ifTouchScaryJin::onTap() {
    countUp(tally(world()).JinKilled);
    die(JinDead);
}

void ifTouchGoodGhost::onTap() {
    HealthController& player = tally(world());
    // The amount is added, so it takes a negative one to hurt: -10 brings 50 down to 40.
    player.Health += HurtAmount;
    countUp(player.GhostKilled);
    die(GhostDead);
}

void JinMiniGame::Hurt(int HurtAmount) {
    tally(world()).Health += static_cast<float>(HurtAmount);
}

}  // namespace gloam
