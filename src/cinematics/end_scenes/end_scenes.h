#pragma once

#include "cinematics/end_scenes/end_scene_camera.h"

namespace gloam {

// A shot that ends with its own Dialogue or, having none, after a time, and fades back in on the game.
class FadingEndScene : public EndSceneCamera {
public:
    float WaitTime = 0;
    Ref<Camera> MainCamera;                               // without one, nothing is taken over
    std::vector<Ref<Object>> ObjToActive, ObjToDeactive;  // at the hand-back
    GLOAM_MORE_FIELDS(EndSceneCamera, WaitTime, MainCamera, ObjToActive, ObjToDeactive)

    void onStart() override;
    void onFrame() override { closeWithOwnDialogue(); }
    void onGui(Gui& gui) override { overlay.step(gui, frameTime()); }
    Routine fadeOut() override;

protected:
    virtual Ref<Object> shotCamera() const { return object(); }
    virtual void takeOver() = 0;
    virtual void handPlayerBack() = 0;

    void hidePlayer(float depth);
    void showPlayer();  // if he is hidden

private:
    void handBack() final;

    float hiddenBy = 0;
};

// Plays over the main camera, which stays on.
class CameraEndScene final : public FadingEndScene {
public:
    bool DisableWalk = true;
    GLOAM_MORE_FIELDS(FadingEndScene, DisableWalk)

private:
    void takeOver() override;
    void handPlayerBack() override;
};

// Plays in place of the main camera, and may leave the player somewhere else.
class CameraSimpleScene final : public FadingEndScene {
public:
    bool HidePlayer = false;
    bool HideInventory = false;
    float PlayerXEnd = 0;  // 0 leaves him where he is
    GLOAM_MORE_FIELDS(FadingEndScene, HidePlayer, HideInventory, PlayerXEnd)
    GLOAM_METHODS(fadeOut, EndByEvent)

    void EndByEvent() { start(fadeOut()); }

private:
    void takeOver() override;
    void handPlayerBack() override;
};

// Runs a shot whose camera is on another object.
class CinematicCtrlSimple final : public FadingEndScene {
public:
    Ref<Object> CinemaCam;
    bool HidePlayer = false;  // only just below the floor
    GLOAM_MORE_FIELDS(FadingEndScene, CinemaCam, HidePlayer)
    GLOAM_METHODS(fadeOut, EndByEvent)

    void EndByEvent() { start(fadeOut()); }

private:
    Ref<Object> shotCamera() const override { return CinemaCam; }
    void takeOver() override;
    void handPlayerBack() override;
};

// A shot that leaves the walk lock alone, and may lead into another.
class OldCameraEndScene final : public SkippableEndScene {
public:
    Ref<Object> CameraToActive;  // the next shot
    Ref<Camera> MainCamera;
    Ref<Object> ObjToDeActive, ObjToActive, Obj2ToActive;
    bool EndByDialog = false;  // and not after WaitTime
    GLOAM_MORE_FIELDS(SkippableEndScene, CameraToActive, MainCamera, ObjToDeActive, ObjToActive, Obj2ToActive,
                      EndByDialog)

    void onStart() override;
    void onFrame() override;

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
