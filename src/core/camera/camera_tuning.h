#pragma once

#include "core/camera/camera_follow.h"

// Components that retune the gameplay camera for one part of a room.
namespace gloam {

// A trigger zone with a follow height and a zoom of its own.
class CameraControlOncollision final : public Component {
public:
    Ref<Object> Player;
    float NewHeight = 0, NewZoom = 0;
    float NewZoomSpeed = 0;  // on the way in and on the way out
    GLOAM_FIELDS(Player, NewHeight, NewZoom, NewZoomSpeed)

    void onStart() override;
    void onTriggerEnter(Object& other) override;
    void onTriggerExit(Object& other) override;

private:
    Routine holdFraming();
    Routine restoreFraming();
    void setFraming(float height, float zoom) const;

    float MainHeight = 0, MainZoom = 0, MainZoomSpeed = 0;  // as found at the start
    bool once = false;                                      // the player has left, and the zoom is returning
};

// Gives a following camera one height to the right of `PositionX` and another to its left.
class HeightThreshold : public Component {
public:
    float PositionX = 6;
    float NewHeight = 0.1f;  // to the right
    float MainHeight = 0.52f;
    GLOAM_FIELDS(PositionX, NewHeight, MainHeight)

    void onStart() override { start(watch()); }

private:
    virtual Ref<CameraFollow> follow() const = 0;
    Routine watch();
};

// For the main camera.
class ControlHeightFollow final : public HeightThreshold {
    Ref<CameraFollow> follow() const override;
};

// For the camera that it sits on.
class ChangeYCamera final : public HeightThreshold {
    Ref<CameraFollow> follow() const override { return get<CameraFollow>(); }
};

// Holds a camera's zoom at `varr2`, except while that camera is exactly above the destination.
class CamFollowControl final : public Component {
public:
    Ref<Object> DestinationObj, MainCam;
    float varr = 0;  // the gap between the two, in units of `varr2`
    float varr2 = 0;
    GLOAM_FIELDS(DestinationObj, MainCam, varr, varr2)

    void onFrame() override;
};

// Closes the main camera in, without end.
class ZoomInPic final : public Component {
public:
    float ZoomSpeed = 0;
    GLOAM_FIELDS(ZoomSpeed)

    void onFrame() override { mainCamera()->size -= ZoomSpeed * frameTime(); }
};

}  // namespace gloam
