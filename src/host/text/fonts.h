#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>

#include "engine/base/log.h"
#include "engine/base/text.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct _FcConfig;

namespace gloam {

// One character's shape in some font.
struct Glyph {
    FT_FaceRec_* face = nullptr;  // null when there is nothing to draw
    unsigned index = 0;
    float advance = 0;  // in ems
};

// The installed fonts, each opened when it is first needed.
class Fonts {
public:
    // A font as content names it, with what has been looked up in it so far.
    struct Family {
        FT_FaceRec_* face = nullptr;  // null when it is not installed
        std::unordered_map<char32_t, Glyph> glyphs;
    };

    explicit Fonts(Log& log);

    Family& family(std::string_view name);
    // From the family itself, or else from the first of the fallback fonts that has it.
    const Glyph& glyph(Family& family, char32_t character);

private:
    FT_FaceRec_* open(const std::string& name);
    Glyph find(const Family& preferred, char32_t character);

    Log& log_;
    std::shared_ptr<FT_LibraryRec_> library_;  // owns the faces
    std::shared_ptr<_FcConfig> catalogue_;
    NameMap<Family> families_;
};

}  // namespace gloam
