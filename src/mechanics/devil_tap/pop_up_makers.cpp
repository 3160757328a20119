/*
 * Spawns figures and decoration in an endless loop, while onFrame steadily shortens the waits
 * between them. The loop is shared, and each maker supplies its figure, its decoration and the
 * fields that hold the reductions.
 */
#include "mechanics/devil_tap/pop_up_makers.h"

namespace gloam {

// The upper bound shrinks to none, the lower to half a second.
void PopUpMaker::onFrame() {
    // The members of Taken are references, so these names reach the maker's own fields.
    auto [DelayMax, DelayMin] = taken();
    SpawnRamp::takeMoreOff(DelayMax, MaxDelay, 0, IcreaseSpeed * frameTime());
    SpawnRamp::takeMoreOff(DelayMin, MinDelay, 0.5f, IcreaseSpeed * frameTime());
}

Routine PopUpMaker::spawnForever() {
    co_await seconds(static_cast<float>(waitBeforeStart));
    while (true) {
        const Vec2 place{random().spread(1.3f), random().range(lowestY_, 0.7f)};
        const Vec3 decorationPlace{random().spread(1.5f), random().spread(1), 0};
        popUp(place);
        co_await seconds(random().range(1, 3));
        spawnIfRoom(*this, decoration(), decorationPlace);
        // Fetched anew each round, since onFrame has taken more off during the waits.
        const auto [DelayMax, DelayMin] = taken();
        co_await seconds(
            random().range(SpawnRamp::left(MinDelay, DelayMin), SpawnRamp::left(MaxDelay, DelayMax)));
    }
}

void JinMaker::popUp(Vec2 place) {
    if (MainCamera->background.r < 32) MainCamera->background.r += 0.001f;
    AudioSource& music = *MainCamera->get<AudioSource>();
    // From a pitch of 1, it takes about 240 devils to reach 2.2.
    if (music.pitch < 2.2f) music.pitch += 0.005f;
    music.pan = place.x * 0.5f;
    spawnIfRoom(*this, Jin, Vec3(place, random().range(-2, 7)));
}

}  // namespace gloam
