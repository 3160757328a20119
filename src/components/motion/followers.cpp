/*
 * Moves objects after others: Follower eases towards its target once a frame, while InMirror
 * copies x in a timed loop that ends when onInvisible clears its flag.
 */
#include "components/motion/followers.h"

namespace gloam {

void Follower::onFrame() {
    if (!Following) return;
    const Vec3 goal(Target->x(), Target->y() - Height, 0);
    // At 60 frames a second and a dampTime of 0.3, the share for one frame is 0.3 / 60 = 0.005.
    object().setPosition(approach(object().position(), goal, frameTime() * dampTime));
}

Routine InMirror::reflect() {
    constexpr float kOffset = -0.2f;
    visible = true;
    while (visible) {
        object().setX(Player->x() + kOffset);
        co_await seconds(0.02f);
    }
}

}  // namespace gloam
