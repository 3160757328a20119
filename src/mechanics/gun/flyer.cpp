/*
 * Steers a flyer towards its prey and times its single attack, with height and speed drawn once at
 * the start of the hunt.
 */
#include "mechanics/gun/flyer.h"

namespace gloam {

void Flyer::homeIn(Vec2 goal) {
    if (Attacking || !within(DistncToActiv)) return;
    const Vec3 aim(goal.x, goal.y - RandomHeight, 0);
    // At RandomSpeed 2, a frame of 0.02 seconds covers 4% of the remaining way.
    object().setPosition(approach(object().position(), aim, frameTime() * RandomSpeed));
}

Routine Flyer::hunt() {
    RandomHeight = random().range(MinHeight, MaxHeight);
    RandomSpeed = random().range(MinSpeed, MaxSpeed);
    co_await until([this] { return once2 || (within(DistncToAtack) && !dying()); }, every(0.2f));
    if (once2) co_return;
    Attacking = true;
    co_await attack();
    once2 = true;
}

}  // namespace gloam
