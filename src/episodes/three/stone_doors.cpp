/*
 * Drops a stone door once the player has walked past it. A routine started on creation waits for
 * that, enables the door's cutscene and collider, and a moment later jolts the camera and enables
 * the sound. One door then darkens the screen and goes on to load a scene, while the other gives
 * the walk lock back.
 */
#include "episodes/three/stone_doors.h"

#include "cinematics/timelines/cut_scenes.h"
#include "components/audio/cue_players.h"
#include "core/idioms/hand_off.h"

namespace gloam {

Routine StoneSlab::untilPlayerIsThrough(const Component& door) const {
    constexpr float kClearance = 1;
    // For a door at x = 4 the wait ends beyond 5, so the collider does not come on around the
    // player.
    co_await until([&] { return !once || Player->x() > door.x() + kClearance; }, every(0.1f));
}

void StoneSlab::drop(const Component& door) const {
    TakeOver(Player).walkLockOn();
    door.get<CutSceneObject>()->setEnabled(true);
    door.get<BoxCollider>()->setEnabled(true);
}

void StoneSlab::land(const Component& door) const {
    constexpr float kJolt = 0.2f;
    MainCamera->move(-kJolt, kJolt);
    door.get<AudioOnEnable>()->setEnabled(true);
}

Routine StoneDoor::shutBehindPlayer() {
    co_await slab.untilPlayerIsThrough(*this);
    if (!slab.once) co_return;
    activate(Shadow);
    slab.drop(*this);
    co_await seconds(0.2f);
    slab.land(*this);
    activate(slab.Dust);
    start(Do());
    slab.once = false;
}

void StoneDoor::onFrame() {
    if (hasJustFadedOut()) start(GoLevel());
}

Routine StoneDoor::Do() {
    overlay.darken();
    co_await seconds(1);
    fadeSound();
    activate(slab.Dust);
}

Routine StoneDoor2::shutBehindPlayer() {
    co_await slab.untilPlayerIsThrough(*this);
    if (!slab.once) co_return;
    slab.drop(*this);
    co_await seconds(0.3f);
    slab.land(*this);
    HandBack(slab.Player).walkLockOff();
    activate(slab.Dust);
    co_await seconds(0.7f);
    slab.once = false;
}

}  // namespace gloam
