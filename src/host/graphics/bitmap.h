#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/assets.h"
#include "engine/platform/platform.h"

namespace gloam {

// A picture in memory, laid out as a Texture wants it, from the top row down.
struct Bitmap {
    PixelSize size{0};
    std::vector<std::uint32_t> pixels;  // 0xAABBGGRR, premultiplied

    // Safe on any thread. Throws std::runtime_error when the file is not a picture.
    static Bitmap decode(const ImageFile& image);

    bool isOpaque() const;
    // Half as wide and half as high, rounded up.
    Bitmap halved() const;
    std::optional<std::string> png(Photographer::Channels channels) const;
};

}  // namespace gloam
