#pragma once

#include "host/graphics/lens.h"
#include "host/text/glyph_atlas.h"
#include "host/text/typesetter.h"

namespace gloam {

// Turns a text into quads, with glyphs rasterised at the size at which they will be seen.
class Lettering {
public:
    explicit Lettering(Log& log) : typesetter_(log) {}

    void add(std::string_view text, const TextLook& look, const DrawList::Item& item, const Lens& lens,
             Batch& batch);

private:
    Typesetter typesetter_;
    GlyphAtlas atlas_;
};

}  // namespace gloam
