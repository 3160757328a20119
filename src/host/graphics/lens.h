#pragma once

#include "engine/render/draw_list.h"

namespace gloam {

// Tells where in the picture a view puts things, in pixels from the top left.
struct Lens {
    Mat4 projection;
    Vec2 pictureSize;

    Vec2 pixel(Vec3 point) const {
        const Vec4 clip = projection * Vec4(point, 1);
        return (Vec2(clip.x, -clip.y) / clip.w + 1.0f) * pictureSize / 2.0f;
    }
    // How many pixels a step from that point covers.
    Vec2 span(Vec3 from, Vec3 step) const {
        const float depth =
            projection[0].w * from.x + projection[1].w * from.y + projection[2].w * from.z + projection[3].w;
        const Vec2 clip =
            Vec2(projection[0]) * step.x + Vec2(projection[1]) * step.y + Vec2(projection[2]) * step.z;
        return Vec2(clip.x, -clip.y) * pictureSize / (2 * depth);
    }
    // The lengths of a plane's edges.
    Vec2 sizeOf(const Plane& plane) const {
        return {glm::length(span(plane.corner, plane.across)), glm::length(span(plane.corner, plane.down))};
    }
};

}  // namespace gloam
