#pragma once

#include <span>
#include <vector>

#include "engine/render/draw_list.h"
#include "host/text/fonts.h"

namespace gloam {

// Breaks a text into lines and aligns them: a glyph for each character, from left to right.
class Typesetter {
public:
    static constexpr float kLineHeight = 1.25f;  // in ems, whatever the font

    struct Letter {
        char32_t character;
        const Glyph* glyph;
        Vec2 pen;  // on the baseline, in the text's units from the top left of its box
    };

    explicit Typesetter(Log& log) : fonts_(log) {}

    // The letters that leave a mark. They last until the next call.
    std::span<const Letter> set(std::string_view text, const TextLook& look);

private:
    Fonts fonts_;
    std::vector<Letter> letters_;
};

}  // namespace gloam
