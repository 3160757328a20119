#pragma once

#include "engine/engine.h"

namespace gloam {

// Where a camera would have to be to hold `target` at `viewportX` across its view and `height` below its
// centre. `depth` is how far in front of the camera the target is taken to be.
Vec3 framingOf(const Camera& camera, Vec3 target, float height, float viewportX = 0.5f, float depth = 0);

// Closes `rate` times the frame time of the gap. Call it every frame.
void glide(Object& object, Vec3 destination, float rate);

// Glides after a target.
class SimpleCameraFollow : public Component {
public:
    bool Following = true;
    float dampTime = 0.3f;  // despite the name, a rate: higher is quicker
    Ref<Object> target;
    float Height = 0;
    float Distance = 0;  // of the target from the centre, as a share of the view's width
    GLOAM_FIELDS(Following, dampTime, target, Height, Distance)

    void onFrame() override;
};

// The gameplay camera: it also closes in a little while the player runs.
class CameraFollow final : public SimpleCameraFollow {
public:
    float MaxZoom = 1.75f;  // the camera's size while he walks or stands
    float ZoomSpeed = 0.2f;
    GLOAM_MORE_FIELDS(SimpleCameraFollow, MaxZoom, ZoomSpeed)

    void onFrame() override;
};

// Glides after one of several targets.
class FollowObject final : public Component {
public:
    int WhichOne = 0;
    float CamSpeed = 0.3f;
    std::vector<Ref<Object>> target;
    float Height = 0;
    GLOAM_FIELDS(WhichOne, CamSpeed, target, Height)

    void onFrame() override;
};

}  // namespace gloam
