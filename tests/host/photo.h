/*
 * Sends PNG bytes through a file in a temporary folder and decodes them into a bitmap, so that
 * tests can read single pixels or compare whole pictures, and matches a pixel against a colour
 * with a small tolerance.
 */
#pragma once

#include "host/graphics/bitmap.h"
#include "support/stage.h"

namespace gloam {

// A PNG, read back.
class Photo {
public:
    explicit Photo(const std::string& png) {
        const TemporaryFolder folder;
        folder.write("photo.png", png);
        ImageFile file;
        file.path = folder.path() / "photo.png";
        file.measure = measurePng(png);
        file.decoded = glm::ivec2(file.measure.size);
        bitmap_ = Bitmap::decode(file);
    }

    PixelSize size() const { return bitmap_.size; }
    // From the top left; red, green, blue and alpha, premultiplied, out of 255.
    glm::ivec4 at(int x, int y) const {
        // Rows follow one another without padding, and red is the lowest byte: 0xff0000ff reads as
        // (255, 0, 0, 255).
        const std::uint32_t pixel = bitmap_.pixels.at(y * size().x + x);
        return glm::ivec4(pixel & 255, pixel >> 8 & 255, pixel >> 16 & 255, pixel >> 24);
    }
    bool operator==(const Photo& other) const { return bitmap_.pixels == other.bitmap_.pixels; }

private:
    Bitmap bitmap_;
};

MATCHER_P3(IsRgb, red, green, blue, "") {
    *result_listener << "which is " << arg.r << ", " << arg.g << ", " << arg.b;
    // Alpha is ignored, and a channel may be off by 3: 252 passes for 255.
    return glm::all(
        glm::lessThanEqual(glm::abs(glm::ivec3(arg) - glm::ivec3(red, green, blue)), glm::ivec3(3)));
}

}  // namespace gloam
