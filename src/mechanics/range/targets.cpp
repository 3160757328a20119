/*
 * Flies creatures and crates towards the shooter and spawns more at shrinking random intervals,
 * until TheEnd halts both.
 */
#include "mechanics/range/targets.h"

#include "components/idioms/spawn_if_room.h"
#include "core/idioms/staging.h"
#include "mechanics/range/gun_range.h"

namespace gloam {

void KhTarget::onFrame() {
    if (!rangeOf(*this).TheEnd && !dying()) homeIn({TargetX, TargetY});
}

bool KhTarget::dying() const {
    return poseOf(object()) == kDeathPose;
}

Routine KhTarget::attack() {
    setPose(object(), kAttackPose);
    co_await seconds(0.5f);
    rangeOf(*this).TheEnd = true;
}

void TargetMove::onFrame() {
    if (rangeOf(*this).TheEnd) return;
    const Vec3 shooter(75, -3, 0);
    const auto onLastStretch = [&] { return std::abs(x() - shooter.x) <= 4; };
    const auto fly = [&](float pace) {
        object().setPosition(approach(object().position(), shooter, frameTime() * pace));
    };
    if (!onLastStretch()) fly(speed);
    // Tested again after the first move, so the frame that enters the last 4 units flies twice.
    if (onLastStretch()) fly(speed * BoostSpeed);
}

Routine TargetMaker::spawnForever() {
    while (true) {
        if (!rangeOf(*this).TheEnd) {
            // With MaxTime 3 and IncreaseSpeed 0.5, the first wait is at most 2.5 seconds, and the
            // limit stops shrinking at 0.5.
            SpawnRamp::takeMoreOff(increaseValue, MaxTime, 0.5f, IncreaseSpeed);
            spawnIfRoom(*this, Prefab, object().position() + Vec3(0, random().range(MinY, MaxY), 0), Anglee);
        }
        co_await seconds(random().range(MinTime, SpawnRamp::left(MaxTime, increaseValue)));
    }
}

}  // namespace gloam
