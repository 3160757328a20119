#pragma once

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace gloam {

// x runs right, y up and z away from the camera. Angles are in degrees.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// Channels are stored as given and clamped to 0..1 only when drawn.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color white(float alpha = 1) { return {1, 1, 1, alpha}; }
    static constexpr Color black(float alpha = 1) { return {0, 0, 0, alpha}; }
    static constexpr Color bytes(float red, float green, float blue) {
        return {red / 255, green / 255, blue / 255, 1};
    }

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const {
        return {r * other.r, g * other.g, b * other.b, a * other.a};
    }
    Color clamped() const;
    bool operator==(const Color&) const = default;
};

// A rectangle from its top left corner, as the GUI counts.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Rect() = default;
    // Layouts mix whole numbers and floats freely.
    constexpr Rect(auto left, auto top, auto w, auto h)
        : x(static_cast<float>(left)),
          y(static_cast<float>(top)),
          width(static_cast<float>(w)),
          height(static_cast<float>(h)) {}

    bool contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool operator==(const Rect&) const = default;
};

// A box along the axes.
struct Bounds {
    Vec3 center{0};
    Vec3 halfSize{0};

    Vec3 size() const { return 2.0f * halfSize; }
};

// Maps one space into another: where its unit axes point, and where its origin lies.
struct Frame {
    Vec3 right{1, 0, 0};
    Vec3 up{0, 1, 0};
    Vec3 forward{0, 0, 1};
    Vec3 origin{0};

    Vec3 direction(Vec3 v) const { return right * v.x + up * v.y + forward * v.z; }
    Vec3 point(Vec3 p) const { return origin + direction(p); }
    Bounds around(const Bounds& box) const {
        const Vec3 half = box.halfSize;
        return {point(box.center),
                glm::abs(right) * half.x + glm::abs(up) * half.y + glm::abs(forward) * half.z};
    }
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};  // of length 1

    Vec3 at(float distance) const { return origin + direction * distance; }
};

inline bool isFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Not-a-number comes out as 0.
inline float clamp01(float value) {
    return value > 0 ? std::min(value, 1.0f) : 0.0f;
}

inline Color Color::clamped() const {
    return {clamp01(r), clamp01(g), clamp01(b), clamp01(a)};
}

// Covers a share of the way, never less than none of it nor more than all.
template <class T>
T approach(T from, T to, float share) {
    return from + (to - from) * clamp01(share);
}

// Moves in a straight line by at most `step`, and stops exactly on the target.
float moveTowards(float from, float to, float step);
Vec3 moveTowards(Vec3 from, Vec3 to, float step);

Vec3 limitLength(Vec3 v, float longest);

// Drops the fraction. Unlike a cast it is defined for every value: it saturates, and not-a-number gives 0.
int truncated(double value);

// Euler angles turn about z, then x, then y, and read back within 0..360.
Quat fromEuler(Vec3 degrees);
Vec3 toEuler(Quat rotation);
Quat aboutZ(float degrees);
// The shortest turn from one direction to another; none if either has no length.
Quat turnBetween(Vec3 from, Vec3 to);
// The upright rotation whose forward axis points along `direction`.
Quat lookingAlong(Vec3 direction);

}  // namespace gloam
