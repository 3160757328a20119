#pragma once

#include <optional>

#include "engine/base/math.h"

namespace gloam {

// The area that two vectors span: positive when the second lies counter-clockwise of the first.
inline float wedge(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// What a rectangle becomes when it is scaled, mirrored and turned: a parallelogram in the xy plane.
// One without area contains and overlaps nothing.
struct Quad {
    Vec2 center{0};
    Vec2 right{0};  // from the centre to the middle of a side
    Vec2 up{0};     // and to the middle of the next

    float area() const { return 4 * std::abs(wedge(right, up)); }
    bool contains(Vec2 point) const;
};

// Shapes that only touch do not overlap.
bool overlap(const Quad& a, const Quad& b);
bool overlap(const Bounds& a, const Bounds& b);

// Where the ray meets the plane, if that is in front of it.
std::optional<Vec3> meetPlane(const Ray& ray, Vec3 pointOnPlane, Vec3 normal);
// How far the ray runs before it is inside a box around the origin.
std::optional<float> meetBox(const Ray& ray, Vec3 halfSize);

}  // namespace gloam
