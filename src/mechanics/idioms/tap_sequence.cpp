/*
 * Counts taps, drops the count after too long a pause, and acts a second after it is reached.
 */
#include "mechanics/idioms/tap_sequence.h"

#include "core/idioms/count_up.h"

namespace gloam {

void TapSequence::onTap() {
    if (finished) return;
    soundTap();
    countUp(Taps);
    timer = 0;
    again = true;
    if (Taps == MaxTaps) start(actUnlessSpoiled());
}

void TapSequence::onFrame() {
    if (Taps != 0 && again) timer += frameTime();
    if (timer > MaxTime) {
        again = false;
        Taps = 0;
        timer = 0;
    }
}

Routine TapSequence::actUnlessSpoiled() {
    co_await seconds(1);
    // One tap more or a timeout during the wait cancels the act.
    if (Taps == MaxTaps) act();
}

}  // namespace gloam
