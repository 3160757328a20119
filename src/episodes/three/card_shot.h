#pragma once

#include "cinematics/end_scenes/end_scene_camera.h"

namespace gloam {

// The shot of Lili's card, which waits until her flower has been taken.
class CameraLilyCard final : public EndSceneCamera {
public:
    Image fadeOutTexture;
    float WaitTime = 0;
    bool CanPassScene = false;  // allows the back key, also before the shot shows
    Ref<Camera> MainCamera;     // unset, the shot still plays and closes, and takes nothing
    Ref<Object> LiliFlower;
    Ref<Object> ObjToDeActive, ObjToActive;  // as the shot begins
    GLOAM_MORE_FIELDS(EndSceneCamera, fadeOutTexture, overlay.fadeSpeed, overlay.alpha, WaitTime,
                      CanPassScene, MainCamera, LiliFlower, ObjToDeActive, ObjToActive)

    CameraLilyCard() : EndSceneCamera(Closing::Cut) {}

    void onStart() override { start(showOnceFlowerIsGone()); }
    void onFrame() override { closeOnBackKey(CanPassScene); }
    void onGui(Gui& gui) override { overlay.step(gui, frameTime(), fadeOutTexture); }

private:
    Routine showOnceFlowerIsGone();
    void handBack() override;
};

}  // namespace gloam
