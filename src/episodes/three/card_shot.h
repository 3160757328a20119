#pragma once

#include "cinematics/end_scenes/end_scene_camera.h"

namespace gloam {

// The shot of Lili's card, which waits until her flower has been taken.
class CameraLilyCard final : public SkippableEndScene {
public:
    Ref<Camera> MainCamera;  // unset, the shot still plays and closes, and takes nothing
    Ref<Object> LiliFlower;
    Ref<Object> ObjToDeActive, ObjToActive;  // as the shot begins
    GLOAM_MORE_FIELDS(SkippableEndScene, MainCamera, LiliFlower, ObjToDeActive, ObjToActive)

    void onStart() override { start(showOnceFlowerIsGone()); }

private:
    Routine showOnceFlowerIsGone();
    void handBack() override;
};

}  // namespace gloam
