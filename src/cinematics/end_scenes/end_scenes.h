#pragma once

#include "cinematics/end_scenes/end_scene_camera.h"

namespace gloam {

// A shot that plays over the main camera, which stays on. It ends with its own Dialogue or, having none,
// after a time, and fades back in on the game.
class CameraEndScene final : public EndSceneCamera {
public:
    float WaitTime = 0;
    Ref<Camera> MainCamera;                               // without one, nothing is taken over
    std::vector<Ref<Object>> ObjToActive, ObjToDeactive;  // at the hand-back
    bool DisableWalk = true;
    GLOAM_MORE_FIELDS(EndSceneCamera, WaitTime, MainCamera, ObjToActive, ObjToDeactive, DisableWalk)

    CameraEndScene() : EndSceneCamera(Closing::FadeBackIn) {}

    void onStart() override;
    void onFrame() override { closeWithOwnDialogue(); }
    void onGui(Gui& gui) override { overlay.step(gui, frameTime()); }

private:
    void handBack() override;
};

// The same in place of the main camera, and it may leave the player somewhere else.
class CameraSimpleScene final : public EndSceneCamera {
public:
    float WaitTime = 0;
    Ref<Camera> MainCamera;
    std::vector<Ref<Object>> ObjToActive, ObjToDeactive;
    bool HidePlayer = false;
    bool HideInventory = false;
    float PlayerXEnd = 0;  // 0 leaves him where he is
    GLOAM_MORE_FIELDS(EndSceneCamera, WaitTime, MainCamera, ObjToActive, ObjToDeactive, HidePlayer,
                      HideInventory, PlayerXEnd)
    GLOAM_METHODS(fadeOut, EndByEvent)

    CameraSimpleScene() : EndSceneCamera(Closing::FadeBackIn) {}

    void onStart() override;
    void onFrame() override { closeWithOwnDialogue(); }
    void onGui(Gui& gui) override { overlay.step(gui, frameTime()); }

    void EndByEvent() { start(fadeOut()); }

private:
    void handBack() override;
};

// The same for a shot whose camera is on another object.
class CinematicCtrlSimple final : public EndSceneCamera {
public:
    float WaitTime = 0;
    Ref<Camera> MainCamera;
    std::vector<Ref<Object>> ObjToActive, ObjToDeactive;
    Ref<Object> CinemaCam;
    bool HidePlayer = false;  // only just below the floor
    GLOAM_MORE_FIELDS(EndSceneCamera, WaitTime, MainCamera, ObjToActive, ObjToDeactive, CinemaCam, HidePlayer)
    GLOAM_METHODS(fadeOut, EndByEvent)

    CinematicCtrlSimple() : EndSceneCamera(Closing::FadeBackIn) {}

    void onStart() override;
    void onFrame() override { closeWithOwnDialogue(); }
    void onGui(Gui& gui) override { overlay.step(gui, frameTime()); }

    void EndByEvent() { start(fadeOut()); }

private:
    void handBack() override;
};

// A shot that leaves the walk lock alone, may lead into another, and cuts straight back to the game. Without
// FadeIn its overlay stays at `alpha` until the closing.
class OldCameraEndScene final : public EndSceneCamera {
public:
    Image fadeOutTexture;
    float WaitTime = 0;
    bool CanPassScene = false;   // allows the back key
    Ref<Object> CameraToActive;  // the next shot
    Ref<Camera> MainCamera;
    Ref<Object> ObjToDeActive, ObjToActive, Obj2ToActive;
    bool EndByDialog = false;  // and not after WaitTime
    GLOAM_MORE_FIELDS(EndSceneCamera, fadeOutTexture, overlay.fadeSpeed, overlay.alpha, WaitTime,
                      CanPassScene, CameraToActive, MainCamera, ObjToDeActive, ObjToActive, Obj2ToActive,
                      EndByDialog)

    OldCameraEndScene() : EndSceneCamera(Closing::Cut) {}

    void onStart() override;
    void onFrame() override;
    void onGui(Gui& gui) override { overlay.step(gui, frameTime(), fadeOutTexture); }

private:
    void handBack() override;
};

// Locks play for as long as it is enabled on an active object.
class DisableEnableForCinemaCamera final : public Component {
public:
    Ref<Object> Player;
    Ref<Object> MainCam;
    GLOAM_FIELDS(Player, MainCam)

    void onEnable() override;
    void onDisable() override;
};

}  // namespace gloam
