/*
 * Holds the small reads and writes that scripts use to pose, turn and locate characters. Turning
 * writes both the scale and the flag, while the facing tests read the flag alone. The checks keep
 * no state of their own, so they can be polled as often as needed.
 */
#include "core/idioms/staging.h"

#include "core/player/point_go.h"

namespace gloam {

void setPose(const Ref<Object>& character, int pose) {
    // Without an animator the call does nothing, and poseOf then returns 0, which looks the same
    // as a real pose 0.
    if (const auto animator = character->get<Animator>()) animator->setInt("Position", pose);
}

int poseOf(const Ref<Object>& character) {
    const auto animator = character->get<Animator>();
    return animator ? animator->getInt("Position") : 0;
}

void Facing::turnRight(Object& player) {
    // The flag runs against its name: false means looking right, and isLeft returns it unchanged.
    // Change it only together with the scale, or the picture and the tests disagree.
    player.get<PointGo2>()->FacingRight = false;
    player.setScaleX(kPlayerScale);
}

void Facing::turnLeft(Object& player) {
    player.get<PointGo2>()->FacingRight = true;
    player.setScaleX(-kPlayerScale);
}

bool Facing::isLeft(const Object& player) {
    return player.get<PointGo2>()->FacingRight;
}

bool Facing::towards(const Object& player, const Object& target) {
    // A player at 5 who faces left looks towards a target at 3. With equal x the answer is false
    // either way.
    return isLeft(player) ? player.x() > target.x() : player.x() < target.x();
}

bool WalkUpCheck::near(const Object& player, const Object& target, float within) {
    // Strictly less: with the default reach a gap of 0.4 is near, one of exactly 0.5 is not.
    return gapInX(player, target) < within;
}

bool WalkUpCheck::atReachMoment(const Object& player) {
    return player.get<PointGo2>()->MidAnimation;
}

bool WalkUpCheck::reached(const Object& player, const Object& target, float within) {
    return near(player, target, within) && atReachMoment(player);
}

bool hasPassed(const Object& player, const Object& mark, bool comingFromLeft) {
    return comingFromLeft ? player.x() > mark.x() : player.x() < mark.x();
}

bool hasPassedAbove(const Object& player, const Object& mark, bool comingFromLeft) {
    return hasPassed(player, mark, comingFromLeft) && player.y() > mark.y();
}

}  // namespace gloam
