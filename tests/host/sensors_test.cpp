/*
 * Holds arrow keys for a number of frames of a sixtieth of a second and checks that the
 * acceleration moves gradually, then returns to rest.
 */
#include "host/sensors.h"

#include <gtest/gtest.h>

namespace gloam {
namespace {

TEST(Sensors, ArrowKeysTiltSmoothlyAndTheDeviceSettlesBack) {
    Input input;
    Sensors sensors(input);
    const auto after = [&](int frames) {
        input.beginFrame();
        while (frames-- > 0) sensors.read(1.0f / 60);
        return input.acceleration;
    };
    const Vec3 resting = after(1);

    input.keyDown(Key::Left);
    input.keyDown(Key::Up);
    // One frame leaves x above -0.1; 35 more bring it near -0.9.
    EXPECT_GT(after(1).x, -0.1f);
    const Vec3 tilted = after(35);
    EXPECT_NEAR(tilted.x, -0.9f, 0.03f);
    EXPECT_LT(tilted.z, resting.z - 0.2f);  // lying flatter

    input.keyUp(Key::Left);
    input.keyUp(Key::Up);
    EXPECT_LT(glm::distance(after(120), resting), 0.01f);
}

}  // namespace
}  // namespace gloam
