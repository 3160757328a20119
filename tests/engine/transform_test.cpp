/*
 * Checks how objects pass position, rotation, scale and activity down a three-level hierarchy, and
 * how rotations convert to and from Euler angles. The fixture loads a fresh rig for each of its
 * tests, mirrored and turned so that a mistake in the order of scale, rotation and offset shows
 * up.
 */
#include "support/stage.h"

namespace gloam {
namespace {

MATCHER_P3(IsAt, x, y, z, "") {
    return glm::distance(arg, Vec3(x, y, z)) < 1e-3f;
}

class Transforms : public testing::Test, public Stage {
protected:
    void SetUp() override {
        load(R"(
          - {name: Rig, position: [10, 0, 1], rotation: 90, scale: [-2, 2], children: [
              {name: Arm, position: [1, 0], children: [{name: Hand, position: [0, 1], rotation: 30}]}]})");
    }
};

TEST_F(Transforms, DescendantsFollowEveryChangeAbove) {
    // Hand is at (1, 1) in Rig's space. Scaling gives (-2, 2), the quarter turn (-2, -2), and
    // Rig's position (8, -2, 1).
    EXPECT_THAT(object("Hand").position(), IsAt(8, -2, 1));
    EXPECT_FLOAT_EQ(object("Hand").angle(), 120);
    object("Rig").setScaleX(2);
    object("Rig").move(1, 0);
    EXPECT_THAT(object("Hand").position(), IsAt(9, 2, 1));
    object("Hand").setPosition({0, 0, 0});
    object("Hand").setAngle(-10);
    EXPECT_THAT(object("Hand").position(), IsAt(0, 0, 0));
    EXPECT_FLOAT_EQ(object("Hand").angle(), 350);
}

TEST_F(Transforms, ANewParentKeepsThePlaceAndACycleIsRefused) {
    EXPECT_THROW(object("Rig").setParent(object("Hand")), std::invalid_argument);
    object("Hand").setParent({});
    object("Rig").move(5, 5);
    EXPECT_THAT(object("Hand").position(), IsAt(8, -2, 1));
    EXPECT_FLOAT_EQ(object("Hand").angle(), 120);

    object("Rig").setActive(false);
    object("Hand").setParent(object("Rig"));
    EXPECT_FALSE(object("Hand").active());
}

TEST_F(Transforms, ValuesThatAreNotFiniteOrCannotBeUndoneDoNoHarm) {
    Object& hand = object("Hand");
    hand.setX(std::nanf(""));
    hand.setAngle(HUGE_VALF);
    hand.setScaleX(std::nanf(""));
    EXPECT_THAT(hand.position(), IsAt(8, -2, 1));
    EXPECT_FLOAT_EQ(hand.angle(), 120);

    object("Rig").setScale({1, 1, 0});
    hand.setPosition({3, 4, 5});
    // Rig's z scale of 0 flattens its children onto its own plane, so z stays 1 whatever is asked
    // for.
    EXPECT_THAT(hand.position(), IsAt(3, 4, 1));
    hand.setLocalRotation({0, 0, 0, 0});
    EXPECT_FLOAT_EQ(glm::length(hand.rotation()), 1);
}

TEST(Rotations, EulerAnglesReadBack) {
    EXPECT_THAT(toEuler(fromEuler({20, 200, -30})), IsAt(20, 200, 330));
    EXPECT_THAT(toEuler(fromEuler({0, 180, 0})), IsAt(0, 180, 0));
    EXPECT_THAT(toEuler(aboutZ(360)), IsAt(0, 0, 0));
    // With x at 90 the y and z turns share an axis and only 40 - 10 = 30 degrees can be recovered,
    // so the effect on a vector is compared and not the angles.
    EXPECT_THAT(fromEuler(toEuler(fromEuler({90, 40, 10}))) * Vec3(1, 0, 0), IsAt(0.866f, 0, -0.5f));
    EXPECT_THAT(lookingAlong({0, 3, 4}) * Vec3(0, 0, 1), IsAt(0, 0.6f, 0.8f));
    // Opposite directions have no single axis between them, and any half turn that maps one to the
    // other will do.
    EXPECT_THAT(turnBetween({1, 0, 0}, {-2, 0, 0}) * Vec3(1, 0, 0), IsAt(-1, 0, 0));
}

}  // namespace
}  // namespace gloam
