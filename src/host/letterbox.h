#pragma once

#include "engine/platform/platform.h"

namespace gloam {

// Where a picture lies in a window: as large as fits, in the middle.
struct Letterbox {
    PixelSize picture{1};
    PixelSize size{1};    // in the window's pixels
    PixelSize corner{0};  // from its bottom left

    static Letterbox fit(PixelSize picture, PixelSize window) {
        const Vec2 room = Vec2(window) / Vec2(picture);
        const PixelSize fitted = glm::round(Vec2(picture) * std::min(room.x, room.y));
        // A picture whose sides were rounded off the window's own shape still fills it.
        constexpr int kThinnestBars = 4;
        const PixelSize size =
            glm::mix(fitted, window, glm::lessThan(window - fitted, PixelSize(kThinnestBars)));
        return {picture, glm::max(size, 1), (window - size) / 2};
    }

    // Both from the bottom left. A point on the bars comes out beyond the picture.
    Vec2 toPicture(Vec2 windowPixel) const {
        return (windowPixel - Vec2(corner)) * Vec2(picture) / Vec2(size);
    }
};

}  // namespace gloam
