#pragma once

#include "engine/render/draw_list.h"
#include "engine/world/component.h"

namespace gloam {

// Looks along its object's forward axis and fills the screen. An orthographic one clips nothing in z.
class Camera final : public Component {
public:
    bool main = false;
    float size = 5;  // half the height of the orthographic view
    Color background = Color::black();
    float depth = 0;
    bool perspective = false;
    float fieldOfView = 60;  // vertical
    GLOAM_FIELDS(main, size, background, depth, perspective, fieldOfView)

    void onEnable() override;
    void onDisable() override;

    // The viewport runs from (0, 0) at the bottom left to (1, 1); the screen does the same in pixels.
    // `distance` is how far in front of the camera the point lies.
    Vec3 viewportToWorld(Vec2 viewport, float distance = 0) const;
    Vec3 screenToWorld(Vec2 pixel, float distance = 0) const;
    Vec2 worldToViewport(Vec3 point) const;
    Vec2 worldToScreen(Vec3 point) const;
    Ray rayThrough(Vec2 pixel) const;

    // From the world to clip space, for a picture of that size.
    Mat4 projection(PixelSize picture) const;
    ViewEffects effects() const;
    // Whether cameras beneath this one show through it.
    bool isSeeThrough() const { return background.a < 1; }

private:
    // Half the view's width and height; for a perspective camera, at a distance of 1.
    Vec2 halfView(PixelSize picture) const;
};

// Image effects work on the camera of their object, while they are enabled.

class Blur final : public Component {
public:
    float amount = 1;
    GLOAM_FIELDS(amount)
};

class ColorCurves final : public Component {
public:
    float saturation = 0.9f;
    float contrast = 1.1f;
    Color shadows = Color::black();
    Color highlights = Color::white();
    GLOAM_FIELDS(saturation, contrast, shadows, highlights)
};

class Vignette final : public Component {
public:
    float amount = 0.5f;
    GLOAM_FIELDS(amount)
};

// The world is flat, so it is height in the view that stands for distance.
class DepthOfField final : public Component {
public:
    float amount = 1;
    float focus = 0.4f;  // the sharp height, from 0 at the bottom to 1
    float range = 0.2f;  // how far from it things stay sharp
    GLOAM_FIELDS(amount, focus, range)
};

class MotionBlur final : public Component {
public:
    float amount = 0.5f;  // the share of the last picture that stays
    GLOAM_FIELDS(amount)
};

class Grain final : public Component {
public:
    float amount = 0.3f;
    GLOAM_FIELDS(amount)
};

}  // namespace gloam
