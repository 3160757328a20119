/*
 * Maps points between screen, viewport and world, and gathers the image effects on the camera's
 * object. halfView serves both directions: viewportToWorld multiplies by it and projection divides
 * by it, so they agree for the same picture size. The scenery lists the camera only between
 * onEnable and onDisable.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/platform/screen.h"
#include "engine/render/scenery.h"
#include "engine/world/world.h"

namespace gloam {
namespace {

constexpr float kSmallestSize = 1e-4f;

template <class Effect>
const Effect* enabledOn(const Object& object) {
    const Effect* effect = object.get<Effect>().pointer();
    return effect && effect->enabled() ? effect : nullptr;
}

}  // namespace

void Camera::onEnable() {
    world().scenery().add(*this);
}

void Camera::onDisable() {
    world().scenery().remove(*this);
}

Vec2 Camera::halfView(PixelSize picture) const {
    float height = perspective ? std::tan(glm::radians(std::clamp(fieldOfView, 1.0f, 179.0f)) / 2) : size;
    // The negated test also catches NaN, which fails every comparison. A height of zero would make
    // projection divide by zero.
    if (!(std::abs(height) >= kSmallestSize)) height = kSmallestSize;
    return {height * static_cast<float>(picture.x) / static_cast<float>(picture.y), height};
}

Vec3 Camera::viewportToWorld(Vec2 viewport, float distance) const {
    // With size 5 on an 800 by 480 screen the half view is 8.33 by 5, so viewport (1, 0.5) lies
    // 8.33 right of the centre.
    const Vec2 offset = (2.0f * viewport - 1.0f) * halfView(screen().size()) * (perspective ? distance : 1);
    return object().position() + object().rotation() * Vec3(offset, distance);
}

Vec3 Camera::screenToWorld(Vec2 pixel, float distance) const {
    return viewportToWorld(pixel / Vec2(screen().size()), distance);
}

Vec2 Camera::worldToViewport(Vec3 point) const {
    const Vec4 clip = projection(screen().size()) * Vec4(point, 1);
    // Level with a perspective camera or behind it w is not positive, and the answer (-1, -1) lies
    // outside the viewport.
    return clip.w > 0 ? Vec2(clip) / (2 * clip.w) + 0.5f : Vec2(-1);
}

Vec2 Camera::worldToScreen(Vec3 point) const {
    return worldToViewport(point) * Vec2(screen().size());
}

Ray Camera::rayThrough(Vec2 pixel) const {
    const Vec3 origin = screenToWorld(pixel, 0);
    return {origin, glm::normalize(screenToWorld(pixel, 1) - origin)};
}

Mat4 Camera::projection(PixelSize picture) const {
    const Vec2 half = halfView(picture);
    Mat4 lens(0);
    lens[0][0] = 1 / half.x;
    lens[1][1] = 1 / half.y;
    // For perspective, w takes the distance ahead, so the later division shrinks far things;
    // otherwise w stays 1. Clip z is left at 0.
    lens[perspective ? 2 : 3][3] = 1;
    return lens * glm::translate(glm::mat4_cast(glm::conjugate(object().rotation())), -object().position());
}

ViewEffects Camera::effects() const {
    ViewEffects all;
    if (const auto* blur = enabledOn<Blur>(object())) all.blur = blur->amount;
    if (const auto* vignette = enabledOn<Vignette>(object())) all.vignette = vignette->amount;
    if (const auto* trail = enabledOn<MotionBlur>(object())) all.motionBlur = trail->amount;
    if (const auto* grain = enabledOn<Grain>(object())) all.grain = grain->amount;
    if (const auto* curves = enabledOn<ColorCurves>(object())) {
        all.curves = {curves->saturation, curves->contrast, curves->shadows, curves->highlights};
    }
    if (const auto* field = enabledOn<DepthOfField>(object())) {
        all.depthOfField = field->amount;
        all.focus = field->focus;
        all.focusRange = field->range;
    }
    return all;
}

}  // namespace gloam
