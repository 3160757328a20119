#include "cinematics/end_scenes/end_scene_camera.h"

#include "core/dialogue/dialogue.h"
#include "core/idioms/hand_off.h"

namespace gloam {

Routine EndSceneCamera::handBackInTheDark() {
    overlay.darken();
    co_await seconds(FadeOverlay::kCutTime);
    handBack();
}

Routine EndSceneCamera::closeAfter(float wait) {
    co_await seconds(wait);
    co_await fadeOut();
}

void EndSceneCamera::closeWithOwnDialogue() {
    const auto dialogue = get<Dialogue>();
    if (dialogue && dialogue->Finished && !std::exchange(dialogueSeenOut, true)) start(fadeOut());
}

Routine CuttingEndScene::fadeOut() {
    co_await handBackInTheDark();
    object().setActive(false);
}

void CuttingEndScene::reveal() {
    if (FadeIn) overlay.lighten();
}

void CuttingEndScene::restore(const Ref<Object>& camera) {
    HudLayers(camera).runRemarks(true);
    HudLayers(camera).runItemBar(true);
    HandBack(camera).mainCameraOn().hudOn();
}

void SkippableEndScene::onFrame() {
    if (CanPassScene && input().pressed(Key::Escape)) start(fadeOut());
}

void SkippableEndScene::revealAndHold() {
    reveal();
    start(closeAfter(WaitTime));
}

}  // namespace gloam
