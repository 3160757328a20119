/*
 * Holds the player up at a fork and at two points on the road, and changes the wind as he crosses
 * a line. The fork is driven by taps and buttons, the other two by routines that poll his position
 * from creation. Walk locks are taken and handed back in pairs, except on the way underground.
 */
#include "episodes/four/road.h"

#include "components/fades/level_exits.h"
#include "components/idioms/delayed_button_action.h"
#include "core/idioms/hand_off.h"
#include "core/idioms/staging.h"

namespace gloam {

Routine ChooseWay::askWhenReached() {
    co_await until([this] { return once2 || WalkUpCheck::near(*Player, object()); }, every(0.1f));
    // Several taps may each leave a routine waiting. The first to ask sets `once2`, and the rest
    // end here.
    if (once2) co_return;
    TakeOver(&object()).colliderOff();
    UiChoser->setActive(true);
    TakeOver(Player).walkLockOn();
    once2 = true;
}

// Leaves the walk lock on while FadeOutGoLevel takes over, unlike Continue(), which releases it
// before the button's delay.
Routine ChooseWay::UnderGround() {
    if (once) co_return;
    co_await DelayedButtonAction(*this, "UiBtn");
    UiChoser->setActive(false);
    get<FadeOutGoLevel>()->setEnabled(true);
    once = true;
}

Routine ChooseWay::Continue() {
    if (once) co_return;
    HandBack(Player).walkLockOff();
    co_await DelayedButtonAction(*this, "UiBtn");
    UiChoser->setActive(false);
    TakeOver(&object()).colliderOff();
    once = true;
}

Routine Mizkhun::waylay() {
    co_await until([this] { return Player->x() > x1; }, every(0.2f));
    co_await holdPlayer(AudioName1, AnimName1, Wait1);
    once = true;
    co_await seconds(0.2f);

    // If `x2` is not beyond `x1`, the second hold follows the first after about 0.2 seconds.
    co_await until([this] { return Player->x() > x2; }, every(0.1f));
    co_await holdPlayer(AudioName2, AnimName2, Wait2);
    once = false;
}

Routine Mizkhun::holdPlayer(std::string cue, std::string clip, int duration) {
    audio().play(cue);
    TakeOver(Player).walkLockOn();
    get<ClipPlayer>()->play(clip);
    co_await seconds(static_cast<float>(duration));
    HandBack(Player).walkLockOff();
}

Routine WindDesert::blow() {
    constexpr float kDyingDown = 1;
    while (true) {
        co_await until([this] { return hasPassed(*Player, object(), once2); }, every(0.1f));
        // The first crossing makes `once2` true, so "wind1" starts and "wind2" fades. The next
        // makes it false and swaps them.
        once2 = !once2;
        audio().play(once2 ? "wind1" : "wind2");
        audio().stop(once2 ? "wind2" : "wind1", kDyingDown);
        co_await seconds(0.1f);
    }
}

}  // namespace gloam
