/*
 * Tests points, rays and shapes against each other, using signed areas for parallelograms and
 * distances along each axis for boxes. Degenerate or non-finite input is answered with no hit.
 */
#include "engine/physics/shapes.h"

#include <limits>

namespace gloam {

bool Quad::contains(Vec2 point) const {
    // Both wedges measure the offset in units of the half sides. With right (2, 0) and up (0, 1)
    // the span is 2; an offset of (1, 0.5) gives 1 and 1 and is inside. Points on the edge count.
    const float span = std::abs(wedge(right, up));
    const Vec2 offset = point - center;
    return span > 0 && std::abs(wedge(offset, right)) <= span && std::abs(wedge(offset, up)) <= span;
}

// Two convex shapes are apart exactly when there is a gap between them parallel to one of their sides.
bool overlap(const Quad& a, const Quad& b) {
    const auto overlapAcross = [&](Vec2 side) {
        const auto across = [side](Vec2 v) { return std::abs(wedge(side, v)); };
        // Measured across a side, the centres must be closer than the two half widths together.
        return across(b.center - a.center) < across(a.right) + across(a.up) + across(b.right) + across(b.up);
    };
    return overlapAcross(a.up) && overlapAcross(a.right) && overlapAcross(b.up) && overlapAcross(b.right);
}

bool overlap(const Bounds& a, const Bounds& b) {
    return glm::all(glm::lessThan(glm::abs(b.center - a.center), a.halfSize + b.halfSize));
}

std::optional<Vec3> meetPlane(const Ray& ray, Vec3 pointOnPlane, Vec3 normal) {
    const float closing = glm::dot(ray.direction, normal);
    if (closing == 0) return {};
    const float distance = glm::dot(pointOnPlane - ray.origin, normal) / closing;
    // A tiny `closing` can overflow the division, which counts as no meeting.
    if (!std::isfinite(distance) || distance < 0) return {};
    return ray.at(distance);
}

std::optional<float> meetBox(const Ray& ray, Vec3 halfSize) {
    if (!isFinite(ray.origin) || !isFinite(ray.direction) || !isFinite(halfSize)) return {};
    float entry = 0;
    float exit = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these two faces never crosses them, and dividing by 0 would spoil the
        // result.
        if (ray.direction[axis] == 0) {
            if (std::abs(ray.origin[axis]) > halfSize[axis]) return {};
            continue;
        }
        // For a half size of 1, an origin of -3 and a direction of 2, the ray enters at (-1 + 3) /
        // 2 = 1 and leaves at 2.
        const float toFarFace = std::copysign(halfSize[axis], ray.direction[axis]);
        entry = std::max(entry, (-toFarFace - ray.origin[axis]) / ray.direction[axis]);
        exit = std::min(exit, (toFarFace - ray.origin[axis]) / ray.direction[axis]);
    }
    // The ray leaves one pair of faces before it enters another, or the box lies behind it.
    if (entry > exit) return {};
    return entry;
}

}  // namespace gloam
