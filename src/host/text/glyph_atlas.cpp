/*
 * Draws glyphs into a shared texture when they are first asked for, and tells where each lies.
 * stamp() looks for a stored result, else rasterises the glyph, reserves a place and uploads it
 * with a border. Null means the atlas is full: quads that still use it must be drawn before
 * clear(), which lets their places be overwritten and ends the life of the stamps handed out.
 */
#include "host/text/glyph_atlas.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

namespace gloam {
namespace {

constexpr int kStepLength = 64 / GlyphAtlas::kSteps;  // FreeType counts in 64ths of a pixel

// Unhinted, so that a text keeps its width at any size and joined letters meet at the same height.
bool rasterise(const Glyph& glyph, glm::ivec2 em, int shift) {
    FT_Size_RequestRec size{FT_SIZE_REQUEST_TYPE_SCALES, 0, 0, 0, 0};
    // The scale is 16.16 fixed point, from font units to 64ths of a pixel. An em of 48 steps is 12
    // pixels or 768 64ths; over 2048 units that is 0.375, stored as 24576.
    size.width = FT_DivFix(em.x * kStepLength, glyph.face->units_per_EM);
    size.height = FT_DivFix(em.y * kStepLength, glyph.face->units_per_EM);
    if (FT_Request_Size(glyph.face, &size) != 0) return false;
    if (FT_Load_Glyph(glyph.face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return false;
    FT_Outline_Translate(&glyph.face->glyph->outline, shift * kStepLength, 0);
    return FT_Render_Glyph(glyph.face->glyph, FT_RENDER_MODE_NORMAL) == 0;
}

}  // namespace

const GlyphAtlas::Stamp* GlyphAtlas::stamp(const Glyph& glyph, glm::ivec2 em, int shift) {
    const decltype(stamps_)::key_type key{glyph.face, glyph.index, em.x, em.y, shift};
    if (const auto known = stamps_.find(key); known != stamps_.end()) return &known->second;
    // An empty stamp is stored for a glyph that fails, so that it is not retried or mistaken for a
    // full atlas.
    if (!rasterise(glyph, em, shift)) return &stamps_[key];

    // A clear border keeps filtering away from the neighbours.
    const FT_GlyphSlotRec& drawn = *glyph.face->glyph;
    const PixelSize size = PixelSize(drawn.bitmap.width, drawn.bitmap.rows) + 2;
    const std::optional<PixelSize> corner = reserve(size);
    if (!corner) return nullptr;
    pixels_.assign(static_cast<std::size_t>(size.x) * size.y, 0);
    for (int y = 0; y < size.y - 2; ++y) {
        const unsigned char* coverage = drawn.bitmap.buffer + y * drawn.bitmap.pitch;
        // Repeats the coverage in all four channels: 0x80 becomes 0x80808080.
        for (int x = 0; x < size.x - 2; ++x) pixels_[(y + 1) * size.x + x + 1] = coverage[x] * 0x01010101u;
    }
    texture_.write(*corner, size, pixels_.data());

    const Batch::Patch patch{Vec2(*corner) / Vec2(kSide), Vec2(*corner + size) / Vec2(kSide)};
    // FreeType counts the top upwards and the offset counts down. With the border, left 1 and top
    // 9 give (0, -10).
    return &(stamps_[key] = {Vec2(drawn.bitmap_left - 1, -drawn.bitmap_top - 1), size, patch});
}

void GlyphAtlas::clear() {
    stamps_.clear();
    next_ = PixelSize(0);
    shelfHeight_ = 0;
}

std::optional<PixelSize> GlyphAtlas::reserve(PixelSize size) {
    // At x 2000 a glyph 60 wide would pass 2048, so it starts a new shelf below the tallest glyph
    // of this one.
    if (next_.x + size.x > kSide) next_ = {0, next_.y + std::exchange(shelfHeight_, 0)};
    if (size.x > kSide || next_.y + size.y > kSide) return std::nullopt;
    shelfHeight_ = std::max(shelfHeight_, size.y);
    return std::exchange(next_, next_ + PixelSize(size.x, 0));
}

}  // namespace gloam
