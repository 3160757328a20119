/*
 * Turns text into positioned glyphs in three passes: decode into letters, cut and align lines,
 * then drop what leaves no mark. Blanks stay until the last pass because line breaks and widths
 * depend on them. Lengths are in ems until the end, where the text size and box are applied.
 */
#include "host/text/typesetter.h"

#include <utf8.h>

namespace gloam {
namespace {

using Letter = Typesetter::Letter;

constexpr float kBaseline = 0.96f;  // ems below the top of its line
constexpr std::u32string_view kNeverFirst = U"，。、！？：；）》〉」』】〕”’…—·～,.!?:;)]%";
constexpr std::u32string_view kNeverLast = U"（《〈「『【〔“‘([";

bool isBlank(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\n' || c == U'\u3000';
}

bool isIdeographic(char32_t c) {
    return (c >= 0x2e80 && c <= 0x9fff) || (c >= 0xf900 && c <= 0xfaff) || (c >= 0xff00 && c <= 0xffef) ||
           (c >= 0x20000 && c <= 0x3ffff);
}

bool mayBreakBetween(char32_t before, char32_t after) {
    // A break falls after a run of blanks, not before or within it. Blanks are tested first
    // because the ideographic space also counts as ideographic.
    if (isBlank(before) || isBlank(after)) return !isBlank(after);
    return (isIdeographic(before) || isIdeographic(after)) && kNeverFirst.find(after) == kNeverFirst.npos &&
           kNeverLast.find(before) == kNeverLast.npos;
}

// Moves past one character, or past one byte of something that is not UTF-8.
char32_t takeCharacter(std::string_view& text) {
    const char* next = text.data();
    const std::string_view longest = text.substr(0, 4);
    // Four bytes hold any UTF-8 character. An error past the start may only be the next character
    // cut short, so the first one is still whole. The text must not be empty.
    const bool valid = utf8::find_invalid(longest.begin(), longest.end()) != longest.begin();
    const char32_t character = valid ? utf8::unchecked::next(next) : U'?';
    text.remove_prefix(valid ? next - text.data() : 1);
    return character;
}

// The letters of the first line, with the blanks or the line feed that end it. `room` is in ems.
std::span<Letter> firstLine(std::span<Letter> letters, float room) {
    std::size_t lastBreak = 0;
    float width = 0;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const char32_t character = letters[i].character;
        if (character == U'\n') return letters.first(i + 1);
        if (i > 0 && mayBreakBetween(letters[i - 1].character, character)) lastBreak = i;
        width += letters[i].glyph->advance;
        // At least one letter is returned, so set() moves on even when nothing fits. Blanks may
        // overhang. With room for 3 and letters 1 em wide, "ab cd" passes it at c and yields "ab"
        // with its blank; a word without a break is cut at i.
        if (width > room && i > 0 && !isBlank(character)) return letters.first(lastBreak > 0 ? lastBreak : i);
    }
    return letters;
}

}  // namespace

std::span<const Letter> Typesetter::set(std::string_view text, const TextLook& look) {
    Fonts::Family& family = fonts_.family(look.font);
    letters_.clear();
    for (std::string_view rest = text; !rest.empty();) {
        const char32_t character = takeCharacter(rest);
        // The pointer holds while more glyphs are added, as an unordered_map does not move its
        // elements.
        letters_.push_back({character, &fonts_.glyph(family, character), Vec2(0)});
    }

    const Vec2 share = alignShare(look.align);
    const float room = look.wrap && look.box.x > 0 ? look.box.x / look.size : INFINITY;
    float top = 0;
    for (std::span<Letter> rest = letters_; !rest.empty(); top += kLineHeight) {
        std::span<Letter> line = firstLine(rest, room);
        rest = rest.subspan(line.size());
        // Only a wrapped line sheds its closing blanks before it is measured; elsewhere they count
        // in the alignment.
        const bool wrapped = !rest.empty() && line.back().character != U'\n';
        while (wrapped && !line.empty() && isBlank(line.back().character)) line = line.first(line.size() - 1);

        float width = 0;
        for (Letter& letter : line) {
            letter.pen = {width, top + kBaseline};
            width += letter.glyph->advance;
        }
        for (Letter& letter : line) letter.pen.x -= width * share.x;
    }
    // The empty line after a final line feed counts in the height: "a" with a line feed is 2.5 ems
    // tall.
    if (text.ends_with('\n')) top += kLineHeight;

    std::erase_if(letters_, [](const Letter& it) { return !it.glyph->face || isBlank(it.character); });
    // With a share of 0.5, size 20, a box 100 high and one line, y is (0.96 - 0.625) * 20 + 50 =
    // 56.7.
    for (Letter& letter : letters_)
        letter.pen = (letter.pen - Vec2(0, top * share.y)) * look.size + look.box * share;
    return letters_;
}

}  // namespace gloam
