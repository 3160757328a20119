/*
 * Draws a text as one quad per visible letter. The typesetter gives pens in the text's units, the
 * lens tells how many pixels a unit covers, and the atlas supplies glyphs rasterised for that
 * size. Upright text is also moved onto the pixel grid to keep it sharp.
 */
#include "host/text/lettering.h"

namespace gloam {
namespace {

constexpr float kSteps = GlyphAtlas::kSteps;

// Whether a text's axes are the picture's own, so that its texels can be laid exactly on pixels.
bool isUpright(const Plane& plane, const Lens& lens) {
    // The main length must be positive, so mirrored axes fail as well as tilted ones.
    const auto along = [](float main, float other) { return std::abs(other) < main * 1e-4f; };
    const Vec2 across = lens.span(plane.corner, plane.across), down = lens.span(plane.corner, plane.down);
    return along(across.x, across.y) && along(down.y, down.x);
}

}  // namespace

void Lettering::add(std::string_view text, const TextLook& look, const DrawList::Item& item, const Lens& lens,
                    Batch& batch) {
    const Plane& plane = item.plane;
    const Vec2 pixelsPerUnit = lens.sizeOf(plane);
    const Vec2 shownEm = pixelsPerUnit * look.size;
    // Written as a negation so that NaN is turned away too.
    if (!(shownEm.x > 0 && shownEm.y > 0)) return;
    const Vec2 em = glm::clamp(shownEm, 1.0f, GlyphAtlas::kLargestEm);
    const glm::ivec2 emSteps = glm::round(em * kSteps);
    const Vec2 unitsPerTexel = look.size / em;
    // An em outside the limits is stretched from the nearest one, so its texels do not match
    // pixels and snapping is left out.
    const bool snapped = em == shownEm && isUpright(plane, lens);
    const Vec2 origin = lens.pixel(plane.corner);

    batch.setPaint(atlas_.texture(), false, item.color, item.additive);
    for (const Typesetter::Letter& letter : typesetter_.set(text, look)) {
        Vec2 pen = letter.pen;
        int shift = 0;
        if (snapped) {
            const Vec2 exact = origin + pen * pixelsPerUnit;
            // Rounded before the whole pixel is taken off, so the shift stays within 0 to 3: 10.3
            // becomes pixel 10 with shift 1, and 10.9 becomes pixel 11 with shift 0.
            const float x = std::round(exact.x * kSteps) / kSteps;
            shift = truncated((x - std::floor(x)) * kSteps);
            pen = (Vec2(std::floor(x), std::round(exact.y)) - origin) / pixelsPerUnit;
        }
        const GlyphAtlas::Stamp* stamp = atlas_.stamp(*letter.glyph, emSteps, shift);
        if (!stamp) {
            // Quads already batched refer to the old contents, so they are drawn before the atlas
            // is emptied.
            batch.flush();
            atlas_.clear();
            batch.setPaint(atlas_.texture(), false, item.color, item.additive);
            stamp = atlas_.stamp(*letter.glyph, emSteps, shift);
        }
        // Still null only for a glyph larger than the whole atlas.
        if (!stamp) continue;
        const Vec2 corner = pen + stamp->offset * unitsPerTexel, size = stamp->size * unitsPerTexel;
        batch.addQuad({plane.corner + plane.across * corner.x + plane.down * corner.y, plane.across * size.x,
                       plane.down * size.y},
                      stamp->patch);
    }
}

}  // namespace gloam
