/*
 * Works out steps toward a target, limits on length and range, and rotations to and from Euler
 * angles. fromEuler() and toEuler() must keep to the same order of axes, and lookingAlong() builds
 * on the first.
 */
#include "engine/base/math.h"

#include <limits>

namespace gloam {
namespace {

constexpr float kTiny = 1e-6f;

float wrappedDegrees(double radians) {
    // Rounding drops the noise of the quaternion, so that 180 reads back as 180 and 0 never as 359.99999.
    const double degrees = std::round(glm::degrees(radians) * 1e4) / 1e4;
    // Negative angles move up by a full turn, -90 to 270, and abs() makes a negative zero a plain
    // one.
    return static_cast<float>(degrees < 0 ? degrees + 360 : std::abs(degrees));
}

}  // namespace

float moveTowards(float from, float to, float step) {
    if (std::abs(to - from) <= step) return to;
    return to >= from ? from + step : from - step;
}

Vec3 moveTowards(Vec3 from, Vec3 to, float step) {
    const float distance = glm::distance(from, to);
    // With a negative step the first test fails even at the target, and the second then prevents a
    // division by zero.
    if (distance <= step || distance == 0) return to;
    return from + (to - from) * (step / distance);
}

Vec3 limitLength(Vec3 v, float longest) {
    const float length = glm::length(v);
    return length > longest ? v * (longest / length) : v;
}

int truncated(double value) {
    using Limits = std::numeric_limits<int>;
    // std::clamp would hand not-a-number on to the cast, which is not defined for it.
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

Quat fromEuler(Vec3 degrees) {
    return glm::angleAxis(glm::radians(degrees.y), Vec3(0, 1, 0)) *
           glm::angleAxis(glm::radians(degrees.x), Vec3(1, 0, 0)) * aboutZ(degrees.z);
}

Vec3 toEuler(Quat rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // Rounding can carry the sine just past 1, where asin has no answer.
    const double sinX = std::clamp(-m[2][1], -1.0, 1.0);
    const float x = wrappedDegrees(std::asin(sinX));
    // Looking straight up or down, y and z turn about the same axis: y gets it all.
    if (std::abs(sinX) > 1 - 1e-10) return {x, wrappedDegrees(std::atan2(-m[0][2], m[0][0])), 0};
    return {x, wrappedDegrees(std::atan2(m[2][0], m[2][2])), wrappedDegrees(std::atan2(m[0][1], m[1][1]))};
}

Quat aboutZ(float degrees) {
    const float half = glm::radians(degrees) / 2;
    return {std::cos(half), 0, 0, std::sin(half)};
}

Quat turnBetween(Vec3 from, Vec3 to) {
    if (glm::length(from) < kTiny || glm::length(to) < kTiny) return aboutZ(0);
    return {glm::normalize(from), glm::normalize(to)};
}

Quat lookingAlong(Vec3 direction) {
    // A positive turn about x tips the forward axis down, so a direction of (0, 1, 0) has a pitch
    // of -90.
    const float pitch = std::atan2(-direction.y, std::hypot(direction.x, direction.z));
    const float yaw = std::atan2(direction.x, direction.z);
    return fromEuler(glm::degrees(Vec3(pitch, yaw, 0)));
}

}  // namespace gloam
