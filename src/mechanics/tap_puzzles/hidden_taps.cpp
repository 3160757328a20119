/*
 * Carries out what hidden objects do when their taps are done: reveal something, record a secret,
 * or warp the player between two places.
 */
#include "mechanics/tap_puzzles/hidden_taps.h"

#include "core/idioms/hand_off.h"
#include "mechanics/tap_puzzles/collectible.h"

namespace gloam {
namespace {

constexpr int kWarpClip = 6;
constexpr float kBetweenPlacesY = -2;
constexpr Vec2 kLowerPlace{-12.41f, -16.55938f};
constexpr Vec2 kUpperPlace{-12.66799f, -0.0285027f};
constexpr float kLowerTimeScale = 0.8f;

}  // namespace

void HiddenItemTap::DoTheTask() {
    activate(ObjectToActive);
    get<ClipPlayer>()->play(AnimName);
    finished = true;
}

Routine HiddenCube::DoTheTask() {
    if (once) co_return;
    audio().play(AudioName);
    if (Player) TakeOver(Player).walkLockOn();
    get<ClipPlayer>()->play(AnimName);
    recordCollectible(preferences(), itemnumber);
    finished = true;
    // The player stays locked for these four seconds; the closing clip then has two more before
    // the object goes.
    co_await seconds(4);
    if (Player) HandBack(Player).walkLockOff();
    get<ClipPlayer>()->play(AnimEnd);
    object().destroy(2);
    once = true;
}

Routine CountTaps::DoTheTask() {
    activate(ObjToActive);
    deactivate(ObjToDeactive);
    activate(CamToActive);
    // The height tells where the player is: -0.03 is above -2, so the warp leads down to -16.56,
    // from where the next one leads up.
    if (Player->y() > kBetweenPlacesY) {
        if (MainCamera) TakeOver(MainCamera).itemBarHidden().pauseOff();
        co_await warp(AudioPortName, kLowerPlace);
        clock().setScale(kLowerTimeScale);
    } else {
        disable(MainCamera);
        clock().setScale(1);
        co_await warp(AudioPortBack, kUpperPlace);
    }
    object().destroy(1);
    finished = true;
}

// The cue is taken by value so that the routine owns it across its wait.
Routine CountTaps::warp(std::string cue, Vec2 to) {
    TakeOver(Player).clip(kWarpClip);
    audio().play(cue);
    Player->setPosition({to, Player->position().z});
    co_await seconds(1);
    HandBack(Player).clipReset();
}

}  // namespace gloam
