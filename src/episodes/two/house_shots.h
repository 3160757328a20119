#pragma once

#include "cinematics/end_scenes/end_scene_camera.h"

// The shots of the house. None takes or releases the walk lock. `CameraToActive` is the main camera.
namespace gloam {

// A shot that finds the main camera by itself, and does without if it is off already.
class StandInShot : public SkippableEndScene {
public:
    Ref<Camera> CameraToActive;
    std::vector<Ref<Object>> ObjToDeActive;
    GLOAM_MORE_FIELDS(SkippableEndScene, CameraToActive, ObjToDeActive)

    void onStart() override;

protected:
    void borrowMainCamera();
    void handBack() override;
};

// The close-up of the television.
class CameraTvEnd final : public StandInShot {
public:
    bool BackBtnBool = false;  // set by BackBtnTv
    GLOAM_MORE_FIELDS(StandInShot, BackBtnBool)

    void onFrame() override;
};

// The last shot of the Jin's cutscene.
class CameraJin2 final : public StandInShot {
public:
    float waitForPlayerAnim = 0;
    GLOAM_MORE_FIELDS(StandInShot, waitForPlayerAnim)

    void onStart() override;

private:
    Routine stagePlayer();
    void handBack() override;
};

// The couch cutscene, after which the upper frame can be examined.
class CameraCouchEnd final : public CuttingEndScene {
public:
    float WaitTime = 0;
    Ref<Camera> CameraToActive;
    Ref<Object> ObjToDeActive, ObjToActive, Obj2ToActive;
    Ref<Object> Frame;
    std::string AudioName;
    GLOAM_MORE_FIELDS(CuttingEndScene, WaitTime, CameraToActive, ObjToDeActive, ObjToActive, Obj2ToActive,
                      Frame, AudioName)

    void onStart() override;
    void onGui(Gui& gui) override;

private:
    Routine standUpBeforeTheEnd();
    void handBack() override;
};

// The close-up of the dresser, which cannot be left without its key.
class CameraDresserEnd final : public CuttingEndScene {
public:
    bool CanPassScene = false;  // without it there is no way back at all
    Ref<Camera> CameraToActive;
    Ref<Object> Key, JinCtrl, Dresser;
    bool BackBtnBool = false;  // set by BackBtn
    GLOAM_MORE_FIELDS(CuttingEndScene, CanPassScene, CameraToActive, Key, JinCtrl, Dresser, BackBtnBool)

    void onStart() override;
    void onFrame() override;
    Routine fadeOut() override;

private:
    void handBack() override;

    bool once = true;  // no closing has reached black yet
};

// The shot of the wall frame. It leads into the glass door's, which must give the main camera back.
class AllahFrameEndScene final : public SkippableEndScene {
public:
    Ref<Camera> MainCamera;
    Ref<Object> CamGlassActive;
    Ref<Object> ObjToDeActive, ObjToActive;
    Ref<Object> GlassDoor;  // optional
    GLOAM_MORE_FIELDS(SkippableEndScene, MainCamera, CamGlassActive, ObjToDeActive, ObjToActive, GlassDoor)

    void onStart() override;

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
