#pragma once

#include "cinematics/end_scenes/end_scene_camera.h"

// The shots of the house. None takes or releases the walk lock. `CameraToActive` is the main camera.
namespace gloam {

// The close-up of the television. It finds the main camera by itself, and does without if it is off already.
class CameraTvEnd final : public EndSceneCamera {
public:
    Image fadeOutTexture;
    float WaitTime = 0;
    bool CanPassScene = false;  // allows the back key
    Ref<Camera> CameraToActive;
    std::vector<Ref<Object>> ObjToDeActive;
    bool BackBtnBool = false;  // set by BackBtnTv
    GLOAM_MORE_FIELDS(EndSceneCamera, fadeOutTexture, overlay.fadeSpeed, overlay.alpha, WaitTime,
                      CanPassScene, CameraToActive, ObjToDeActive, BackBtnBool)

    CameraTvEnd() : EndSceneCamera(Closing::Cut) {}

    void onStart() override;
    void onFrame() override;
    void onGui(Gui& gui) override { overlay.step(gui, frameTime(), fadeOutTexture); }

private:
    void handBack() override;
};

// The last shot of the Jin's cutscene. It finds the main camera as the television's does.
class CameraJin2 final : public EndSceneCamera {
public:
    Image fadeOutTexture;
    float WaitTime = 0;
    bool CanPassScene = false;
    Ref<Camera> CameraToActive;
    std::vector<Ref<Object>> ObjToDeActive;
    float waitForPlayerAnim = 0;
    GLOAM_MORE_FIELDS(EndSceneCamera, fadeOutTexture, overlay.fadeSpeed, overlay.alpha, WaitTime,
                      CanPassScene, CameraToActive, ObjToDeActive, waitForPlayerAnim)

    CameraJin2() : EndSceneCamera(Closing::Cut) {}

    void onStart() override;
    void onFrame() override { closeOnBackKey(CanPassScene); }
    void onGui(Gui& gui) override { overlay.step(gui, frameTime(), fadeOutTexture); }

private:
    Routine stagePlayer();
    void handBack() override;
};

// The couch cutscene, after which the upper frame can be examined.
class CameraCouchEnd final : public EndSceneCamera {
public:
    Image fadeOutTexture;
    float WaitTime = 0;
    Ref<Camera> CameraToActive;
    Ref<Object> ObjToDeActive, ObjToActive, Obj2ToActive;
    Ref<Object> Frame;
    std::string AudioName;
    GLOAM_MORE_FIELDS(EndSceneCamera, fadeOutTexture, overlay.fadeSpeed, overlay.alpha, WaitTime,
                      CameraToActive, ObjToDeActive, ObjToActive, Obj2ToActive, Frame, AudioName)

    CameraCouchEnd() : EndSceneCamera(Closing::Cut) {}

    void onStart() override;
    void onGui(Gui& gui) override;

private:
    Routine standUpBeforeTheEnd();
    void handBack() override;
};

// The close-up of the dresser, which cannot be left without its key.
class CameraDresserEnd final : public EndSceneCamera {
public:
    Image fadeOutTexture;
    bool CanPassScene = false;  // without it there is no way back at all
    Ref<Camera> CameraToActive;
    Ref<Object> Key, JinCtrl, Dresser;
    bool BackBtnBool = false;  // set by BackBtn
    GLOAM_MORE_FIELDS(EndSceneCamera, fadeOutTexture, overlay.fadeSpeed, overlay.alpha, CanPassScene,
                      CameraToActive, Key, JinCtrl, Dresser, BackBtnBool)

    CameraDresserEnd() : EndSceneCamera(Closing::Cut) {}

    void onStart() override;
    void onFrame() override;
    void onGui(Gui& gui) override { overlay.step(gui, frameTime(), fadeOutTexture); }
    // Only the first closing to find the screen black hands back.
    Routine fadeOut() override;

private:
    void handBack() override;

    bool once = true;  // no closing has found the screen black yet
};

// The shot of the wall frame. It leads into the glass door's, which must give the main camera back.
class AllahFrameEndScene final : public EndSceneCamera {
public:
    Image fadeOutTexture;
    float WaitTime = 0;
    bool CanPassScene = false;
    Ref<Camera> MainCamera;
    Ref<Object> CamGlassActive;
    Ref<Object> ObjToDeActive, ObjToActive;
    Ref<Object> GlassDoor;  // optional
    GLOAM_MORE_FIELDS(EndSceneCamera, fadeOutTexture, overlay.fadeSpeed, overlay.alpha, WaitTime,
                      CanPassScene, MainCamera, CamGlassActive, ObjToDeActive, ObjToActive, GlassDoor)

    AllahFrameEndScene() : EndSceneCamera(Closing::Cut) {}

    void onStart() override;
    void onFrame() override { closeOnBackKey(CanPassScene); }
    void onGui(Gui& gui) override { overlay.step(gui, frameTime(), fadeOutTexture); }

private:
    void handBack() override;
};

// The way back from a close-up, on the same object as its shot.
class ShotBackButton : public Component {
public:
    Image BtnTexture;
    GLOAM_FIELDS(BtnTexture)

protected:
    bool clicked(Gui& gui, Color tint) const;
};

// Leaves the television.
class BackBtnTv final : public ShotBackButton {
public:
    void onGui(Gui& gui) override;
};

// Leaves the dresser. It is grey and dead until the key has been taken.
class BackBtn final : public ShotBackButton {
public:
    void onGui(Gui& gui) override;
};

}  // namespace gloam
