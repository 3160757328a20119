/*
 * Finds a drawable glyph for each character, with Fontconfig choosing the font files and FreeType
 * reading them. A family name leads to a face; a character is sought in that face, then in the
 * fallbacks. Both results are stored, failures included, so a search and its warning are not
 * repeated. A reference into families_ must survive additions, because glyph() holds one while
 * find() may open a fallback.
 */
#include "host/text/fonts.h"

#include <fmt/core.h>
#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>

#include <array>

namespace gloam {
namespace {

// The first is the default font.
constexpr std::array<std::string_view, 3> kFallbacks = {"Liberation Sans", "Noto Naskh Arabic",
                                                        "WenQuanYi Micro Hei"};

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

// Controls, joiners, direction marks and the byte order mark.
bool isInvisible(char32_t c) {
    return c < U' ' || (c >= 0x7f && c < 0xa0) || (c >= 0x200b && c <= 0x200f) ||
           (c >= 0x202a && c <= 0x202e) || c == 0xfeff;
}

// A font can carry several family names, so each is compared, without regard to case, until the
// index passes the last.
bool isOfFamily(FcPattern& font, const FcChar8* family) {
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(&font, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        if (FcStrCmpIgnoreCase(name, family) == 0) return true;
    }
    return false;
}

// Index 0 is FreeType's sign for a missing character. Unscaled metrics are in font units, so an
// advance of 1024 in a face of 2048 units per em becomes 0.5.
Glyph measured(FT_Face face, char32_t character) {
    const FT_UInt index = face ? FT_Get_Char_Index(face, character) : 0;
    if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) != 0) return {};
    return {face, index, static_cast<float>(face->glyph->metrics.horiAdvance) / face->units_per_EM};
}

}  // namespace

Fonts::Fonts(Log& log) : log_(log) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType cannot start");
    library_.reset(library, FT_Done_FreeType);
}

Fonts::Family& Fonts::family(std::string_view name) {
    if (name.empty() || name == "Arial.ttf") name = kFallbacks.front();
    if (const auto known = families_.find(name); known != families_.end()) return known->second;
    // The entry is made before the font is opened, so a font that is not installed keeps a null
    // face and is not sought again.
    Family& added = families_[std::string(name)];
    added.face = open(std::string(name));
    if (!added.face) log_.warning(fmt::format("the font '{}' is not installed", name));
    return added;
}

const Glyph& Fonts::glyph(Family& family, char32_t character) {
    const auto [entry, isNew] = family.glyphs.try_emplace(character);
    // A tab is kept under its own key but has the shape and advance of a space.
    if (isNew) entry->second = find(family, character == U'\t' ? U' ' : character);
    return entry->second;
}

FT_Face Fonts::open(const std::string& name) {
    if (!catalogue_) catalogue_.reset(FcInitLoadConfigAndFonts(), FcConfigDestroy);
    const auto* family = reinterpret_cast<const FcChar8*>(name.c_str());
    const Pattern wanted(FcPatternCreate(), FcPatternDestroy);
    FcPatternAddString(wanted.get(), FC_FAMILY, family);
    FcDefaultSubstitute(wanted.get());
    FcResult result;
    const Pattern font(FcFontMatch(catalogue_.get(), wanted.get(), &result), FcPatternDestroy);
    // Fontconfig answers with the nearest font when it lacks the one asked for, so the name is
    // checked to tell a substitute from the real thing.
    if (!font || !isOfFamily(*font, family)) return nullptr;

    FcChar8* file = nullptr;
    int index = 0;
    // The path belongs to the pattern, which must outlive the opening of the face.
    FcPatternGetString(font.get(), FC_FILE, 0, &file);
    FcPatternGetInteger(font.get(), FC_INDEX, 0, &index);
    FT_Face face = nullptr;
    if (FT_New_Face(library_.get(), reinterpret_cast<const char*>(file), index, &face) != 0) return nullptr;
    // Bitmap fonts are refused, as measured() divides by units per em, which only scalable faces
    // define.
    return FT_IS_SCALABLE(face) ? face : nullptr;
}

Glyph Fonts::find(const Family& preferred, char32_t character) {
    if (isInvisible(character)) return {};
    if (const Glyph own = measured(preferred.face, character); own.face) return own;
    for (const std::string_view fallback : kFallbacks) {
        if (const Glyph borrowed = measured(family(fallback).face, character); borrowed.face) return borrowed;
    }
    // Reached once per family and character, since glyph() stores the box too.
    log_.warning(fmt::format("no font has the character U+{:04X}", static_cast<unsigned>(character)));
    return measured(family({}).face, U'□');
}

}  // namespace gloam
