/*
 * Moves objects step by step, some on every frame and some from endless routines. A Shuttle's
 * routine calls the virtual step, and the subclasses pass their position, limits and direction
 * flags through the shared advance, then write the result back to one axis.
 */
#include "components/motion/movers.h"

#include "components/idioms/turning.h"

namespace gloam {

void ScrollCamera::onFrame() {
    if (x() >= destinition) return;
    object().move(MoveSpeed * frameTime(), 0);
    // Both speeds grow after they have been used, so a frame moves at the pace reached by the one
    // before.
    MoveSpeed += IncreaseSpeed * 0.125f * frameTime();
    turnClockwise(object(), RotSpeed * frameTime());
    RotSpeed += IncreaseSpeed * frameTime();
}

Routine Shuttle::travel() {
    while (true) {
        step();
        co_await seconds(0.01f);
    }
}

// Each Leg is a copy, but its flag is a reference, so a turn is remembered in the component. With
// limits 0 and 10 and a stride of 1, a rise from 9.5 gives 10.5; the next call turns round and
// gives 9.5 at once. At 0 the fall ends, the flags swap and the position holds for one step.
float Shuttle::advance(float at, Leg rising, Leg falling) {
    if (rising.underway && at < rising.limit) {
        at += rising.stride;
        if (!falling.underway) return at;
    } else {
        rising.underway = false;
        falling.underway = true;
    }
    if (at > falling.limit) return at - falling.stride;
    rising.underway = true;
    falling.underway = false;
    return at;
}

void MoveBackAndForth::step() {
    const float stride = Speed * frameTime();
    object().setX(advance(x(), {GoRight, RightLimit, stride}, {GoLeft, LeftLimit, stride}));
}

void MoveUpDown::step() {
    // The strides take no account of frame time: an UpSpeed of 5 adds 0.05 at each step, however
    // long the frame was.
    object().setY(advance(y(), {GoUp, UpLimit, UpSpeed / 100}, {GoDown, DownLimit, DownSpeed / 100}));
}

Routine Insect::jitter() {
    while (true) {
        const Vec3 way{random().spread(MoveRange), random().spread(MoveRange), 0};
        object().moveAlongOwnAxes(way * Timer * frameTime());
        co_await nextFrame();
    }
}

}  // namespace gloam
