#include "core/camera/camera_follow.h"

#include "core/player/player_parts.h"

namespace gloam {

Vec3 framingOf(const Camera& camera, Vec3 target, float height, float viewportX, float depth) {
    Vec3 destination = camera.object().position() + target - camera.viewportToWorld({viewportX, 0.5f}, depth);
    destination.y = target.y + height;
    return destination;
}

void glide(Object& object, Vec3 destination, float rate) {
    object.setPosition(approach(object.position(), destination, object.world().clock().frameTime() * rate));
}

void SimpleCameraFollow::onFrame() {
    if (!Following || !target) return;
    const float depth = object().position().z;
    glide(object(), framingOf(*get<Camera>(), target->position(), Height, 0.5f + Distance, depth), dampTime);
}

void CameraFollow::onFrame() {
    SimpleCameraFollow::onFrame();
    const auto feet = Following && target ? target->get<PlayerFoot>() : Ref<PlayerFoot>();
    if (!feet || !mainCamera()) return;

    float& size = mainCamera()->size;
    if (feet->Run) {
        if (size > MaxZoom - 0.15f) size -= ZoomSpeed * frameTime();
        return;
    }
    // At 60 frames a second a walk after a run lands exactly on `almost`, so that snaps too: otherwise the
    // view would stay short of MaxZoom, and a zone waiting for it would never let go.
    const float almost = MaxZoom - 0.01f;
    if (size < almost) size += ZoomSpeed * frameTime();
    if (size >= almost) size = MaxZoom;
}

void FollowObject::onFrame() {
    if (WhichOne < 0 || WhichOne >= std::ssize(target) || !target[WhichOne]) return;
    glide(object(), framingOf(*get<Camera>(), target[WhichOne]->position(), Height), CamSpeed);
}

}  // namespace gloam
