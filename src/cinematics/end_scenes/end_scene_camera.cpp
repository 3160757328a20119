/*
 * Supplies the steps from which the cutscene shots are built. A derived class opens with one of
 * the reveals, and the close functions lead into fadeOut, which calls the derived handBack. The
 * waits in fadeOut are timed by kCutTime and do not look at the overlay's alpha.
 */
#include "cinematics/end_scenes/end_scene_camera.h"

#include "core/dialogue/dialogue.h"
#include "core/idioms/hand_off.h"

namespace gloam {

Routine EndSceneCamera::fadeOut() {
    overlay.darken();
    co_await seconds(FadeOverlay::kCutTime);
    handBack();
    if (closing_ == Closing::FadeBackIn) {
        overlay.lighten();
        co_await seconds(FadeOverlay::kCutTime);
    }
    object().setActive(false);
}

void EndSceneCamera::reveal() {
    if (FadeIn) overlay.lighten();
}

void EndSceneCamera::revealOrClear() {
    if (FadeIn) {
        overlay.lighten();
    } else {
        overlay.alpha = 0;
    }
}

Routine EndSceneCamera::closeAfter(float WaitTime) {
    co_await seconds(WaitTime);
    co_await fadeOut();
}

void EndSceneCamera::closeWithOwnDialogue() {
    const auto dialogue = get<Dialogue>();
    // This runs every frame, so once keeps a dialogue that stays finished from starting more
    // closings.
    if (!dialogue || once || !dialogue->Finished) return;
    once = true;
    start(fadeOut());
}

void EndSceneCamera::closeOnBackKey(bool CanPassScene) {
    if (CanPassScene && input().pressed(Key::Escape)) start(fadeOut());
}

void EndSceneCamera::hidePlayer(float depth) {
    TakeOver(Player).hidePlayer(depth);
    // showPlayer lifts him by this same depth and then zeroes it, so overlapping closings raise
    // him once.
    hiddenBy_ = depth;
}

void EndSceneCamera::showPlayer() {
    if (hiddenBy_ == 0) return;
    HandBack(Player).showPlayer(hiddenBy_);
    hiddenBy_ = 0;
}

void EndSceneCamera::restore(const Ref<Object>& camera) {
    HudLayers(camera).runRemarks(true);
    HudLayers(camera).runItemBar(true);
    HandBack(camera).mainCameraOn().hudOn();
}

}  // namespace gloam
