/*
 * Checks how a picture is fitted into a window with its shape kept, and how a pointer in the
 * window maps back into the picture.
 */
#include "host/letterbox.h"

#include <gtest/gtest.h>

namespace gloam {
namespace {

TEST(Letterbox, CentresThePictureAndMapsThePointerIntoIt) {
    // The scale is 200 / 400 = 0.5, so the picture is 400 wide with 300 left on either side. The
    // pointer at (600, 50) is then (300 / 0.5, 50 / 0.5) = (600, 100).
    const Letterbox wide = Letterbox::fit({800, 400}, {1000, 200});
    EXPECT_EQ(wide.size, PixelSize(400, 200));
    EXPECT_EQ(wide.toPicture({300, 0}), Vec2(0, 0));
    EXPECT_EQ(wide.toPicture({600, 50}), Vec2(600, 100));
    // Here the bar above is 400 high, so a pointer at 100 lies above the picture and is not
    // clamped to it.
    EXPECT_LT(Letterbox::fit({800, 400}, {400, 1000}).toPicture({200, 100}).y, 0);
    // 853 by 480 is not quite 16 to 9; rounding must still fill the window without a thin bar.
    EXPECT_EQ(Letterbox::fit({853, 480}, {1280, 720}).size, PixelSize(1280, 720));
}

}  // namespace
}  // namespace gloam
