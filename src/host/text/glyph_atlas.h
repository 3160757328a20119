#pragma once

#include <map>
#include <vector>

#include "host/graphics/batch.h"
#include "host/text/fonts.h"

namespace gloam {

// One texture of rasterised glyphs, filled shelf by shelf and emptied all at once.
class GlyphAtlas {
public:
    static constexpr int kSteps = 4;  // sizes and positions are told apart to this part of a pixel
    static constexpr float kLargestEm = 320;

    struct Stamp {
        Vec2 offset{0};  // of its top left corner from the pen, in texels
        Vec2 size{0};
        Batch::Patch patch;
    };

    // `em` is the glyph's size and `shift` how far right of a whole pixel it stands, both in steps. Null
    // when there is no room left.
    const Stamp* stamp(const Glyph& glyph, glm::ivec2 em, int shift);
    void clear();
    const Texture& texture() const { return texture_; }

private:
    static constexpr int kSide = 2048;

    std::optional<PixelSize> reserve(PixelSize size);

    Texture texture_{PixelSize(kSide)};
    std::map<std::tuple<const void*, unsigned, int, int, int>, Stamp> stamps_;
    PixelSize next_{0};
    int shelfHeight_ = 0;
    std::vector<std::uint32_t> pixels_;
};

}  // namespace gloam
