/*
 * Shows the whole seconds left until a fixed end and lets each kind of countdown decide what
 * happens at zero, while a separate routine calls tick once a second.
 */
#include "mechanics/guards/countdowns.h"

#include "core/idioms/staging.h"
#include "core/player/point_go.h"

namespace gloam {

void Countdown::onFrame() {
    if (!StartTimer) return;
    // The end is fixed in the first frame that finds StartTimer set, not at creation.
    if (std::exchange(once, false)) endTime = clock().now() + length();
    const int secondsLeft = std::max(truncated(endTime - clock().now()), 0);
    // Comes before reading, so DrinkCounter already shows its order in the frame that reaches
    // zero.
    if (secondsLeft == 0) atZero();
    TimeShow = reading(secondsLeft);
    get<UiText>()->text = TimeShow;
}

Routine Countdown::tickForever() {
    while (true) {
        tick();
        co_await seconds(1);
    }
}

void AlisterCounter::onFrame() {
    Countdown::onFrame();
    // With no guard about, the cutscene waits here until DisableWalking is off.
    if (!StartTimer || !TimeFinished || guardIsAbout()) return;
    if (!Player->get<PointGo2>()->DisableWalking) activate(Cinema2);
}

void AlisterCounter::atZero() {
    TimeFinished = true;
    if (guardIsAbout()) activate(Cinema2);
}

void AlisterCounter::tick() {
    if (StartTimer && !TimeFinished) audio().play(AudioName);
}

void DrinkCounter::atZero() {
    Finished = true;
    setPose(Cinema, 1);
}

std::string DrinkCounter::reading(int secondsLeft) const {
    // The fixed zero suits one digit, which a length of 9 guarantees.
    return Finished ? "Drink     Red!" : fmt::format("00:0{}", secondsLeft);
}

}  // namespace gloam
