#pragma once

#include "engine/engine.h"

// Where characters stand, which way they face and what pose they hold.
namespace gloam {

// A pose is the animator integer "Position". An object without an animator has none.
void setPose(const Ref<Object>& character, int pose);
int poseOf(const Ref<Object>& character);

// Facing is kept twice: in the sign of the player's x scale, and in PointGo2's flag.
namespace Facing {

inline constexpr float kPlayerScale = 0.09530669f;

// Both the scale and the flag.
void turnRight(Object& player);
void turnLeft(Object& player);
// By the flag.
bool isLeft(const Object& player);
// Stands to one side of the target and looks its way.
bool towards(const Object& player, const Object& target);

}  // namespace Facing

// After a tap on an object, its script polls these until the player has walked up to it.
namespace WalkUpCheck {

inline constexpr float kArmsLength = 0.5f;

// Measured along x only.
bool near(const Object& player, const Object& target, float within = kArmsLength);
// In the second half of the look or pick pose, when the hand has arrived.
bool atReachMoment(const Object& player);
// Both of them.
bool reached(const Object& player, const Object& target, float within = kArmsLength);

}  // namespace WalkUpCheck

// Whether the player, coming from that side, is beyond the mark.
bool hasPassed(const Object& player, const Object& mark, bool comingFromLeft);
// The same, but not on a floor below it.
bool hasPassedAbove(const Object& player, const Object& mark, bool comingFromLeft);

inline float gapInX(const Object& a, const Object& b) {
    return std::abs(a.x() - b.x());
}

// In x and y.
inline float flatDistance(const Object& a, const Object& b) {
    return glm::distance(Vec2(a.position()), Vec2(b.position()));
}

}  // namespace gloam
