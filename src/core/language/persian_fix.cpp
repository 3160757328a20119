#include "core/language/persian_fix.h"

#include <array>
#include <cstdint>

namespace gloam {
namespace {

using Persian = PersianFix::Persian;

struct Letter {
    char16_t plain, init, mid, last;
    bool cut;
};

// Some entries look like slips but are what the texts are written for: keheh opens with the Arabic kaf,
// Farsi yeh ends without dots, and dal to zain stay plain when nothing joins them.
constexpr std::array<Letter, 44> kLetters = {{
    {0x0627, 0xFE8D, 0xFE8E, 0xFE8E, true},   // alef
    {0x0628, 0xFE91, 0xFE92, 0xFE90, false},  // beh
    {0x062A, 0xFE97, 0xFE98, 0xFE96, false},  // teh
    {0x062B, 0xFE9B, 0xFE9C, 0xFE9A, false},  // theh
    {0x062C, 0xFE9F, 0xFEA0, 0xFE9E, false},  // jeem
    {0x062D, 0xFEA3, 0xFEA4, 0xFEA2, false},  // hah
    {0x062E, 0xFEA7, 0xFEA8, 0xFEA6, false},  // khah
    {0x062F, 0x062F, 0xFEAA, 0xFEAA, true},   // dal
    {0x0630, 0x0630, 0xFEAC, 0xFEAC, true},   // thal
    {0x0631, 0x0631, 0xFEAE, 0xFEAE, true},   // reh
    {0x0632, 0x0632, 0xFEB0, 0xFEB0, true},   // zain
    {0x0633, 0xFEB3, 0xFEB4, 0xFEB2, false},  // seen
    {0x0634, 0xFEB7, 0xFEB8, 0xFEB6, false},  // sheen
    {0x0635, 0xFEBB, 0xFEBC, 0xFEBA, false},  // sad
    {0x0636, 0xFEBF, 0xFEC0, 0xFEBE, false},  // dad
    {0x0637, 0xFEC3, 0xFEC4, 0xFEC2, false},  // tah
    {0x0638, 0xFEC7, 0xFEC8, 0xFEC6, false},  // zah
    {0x0639, 0xFECB, 0xFECC, 0xFECA, false},  // ain
    {0x063A, 0xFECF, 0xFED0, 0xFECE, false},  // ghain
    {0x0641, 0xFED3, 0xFED4, 0xFED2, false},  // feh
    {0x0642, 0xFED7, 0xFED8, 0xFED6, false},  // qaf
    {0x06A9, 0xFEDB, 0xFB91, 0xFB8F, false},  // keheh
    {0x0644, 0xFEDF, 0xFEE0, 0xFEDE, false},  // lam
    {0x0645, 0xFEE3, 0xFEE4, 0xFEE2, false},  // meem
    {0x0646, 0xFEE7, 0xFEE8, 0xFEE6, false},  // noon
    {0x0647, 0xFEEB, 0xFEEC, 0xFEEA, false},  // heh
    {0x0648, 0xFEED, 0xFEEE, 0xFEEE, true},   // waw
    {0x064A, 0xFEF3, 0xFEF4, 0xFEF2, false},  // yeh
    {0x06CC, 0xFEF3, 0xFEF4, 0xFEF0, false},  // Farsi yeh
    {0x0622, 0xFE81, 0xFE82, 0xFE82, true},   // alef with madda above
    {0x0623, 0xFE83, 0xFE84, 0xFE84, true},   // alef with hamza above
    {0x0625, 0xFE87, 0xFE88, 0xFE88, true},   // alef with hamza below
    {0x0624, 0xFE85, 0xFE86, 0xFE86, true},   // waw with hamza above
    {0x0621, 0xFE80, 0xFE80, 0xFE80, true},   // hamza
    {0x0629, 0xFE93, 0xFE94, 0xFE94, true},   // teh marbuta
    {0x0626, 0xFE8B, 0xFE8C, 0xFE8A, false},  // yeh with hamza above
    {0xFEFB, 0xFEFB, 0xFEFC, 0xFEFC, true},   // lam-alef
    {0xFEF5, 0xFEF5, 0xFEF6, 0xFEF6, true},   // lam-alef with madda
    {0xFEF7, 0xFEF7, 0xFEF8, 0xFEF8, true},   // lam-alef with hamza above
    {0xFEF9, 0xFEF9, 0xFEFA, 0xFEFA, true},   // lam-alef with hamza below
    {0x06AF, 0xFB94, 0xFB95, 0xFB93, false},  // gaf
    {0x067E, 0xFB58, 0xFB59, 0xFB57, false},  // peh
    {0x0698, 0xFB8A, 0xFB8B, 0xFB8B, true},   // jeh
    {0x0686, 0xFB7C, 0xFB7D, 0xFB7B, false},  // tcheh
}};

constexpr char16_t kLam = 0x0644;
constexpr std::u16string_view alefs = u"\u0627\u0622\u0623\u0625";
constexpr std::u16string_view las = u"\uFEFB\uFEF5\uFEF7\uFEF9";  // lam with each of them
constexpr std::u16string_view separators = u" )(:;,!?\u061F\u060C.'\"";

// What each unit is: a row of kLetters, or one of these.
constexpr std::int8_t kForeign = -1;
constexpr std::int8_t kSeparator = -2;
constexpr auto kClasses = [] {
    std::array<std::int8_t, 0x10000> classes{};
    classes.fill(kForeign);
    for (const char16_t unit : separators) classes[unit] = kSeparator;
    for (std::size_t row = 0; row < kLetters.size(); ++row)
        classes[kLetters[row].plain] = static_cast<std::int8_t>(row);
    return classes;
}();

bool isSeparator(char16_t unit) {
    return kClasses[unit] == kSeparator;
}

// The row of a unit that is known to be a letter.
const Letter& letterOf(char16_t unit) {
    return kLetters[static_cast<std::size_t>(kClasses[unit])];
}

// Gives a word of letters from the table its joined forms and turns it round, in place.
void shape(std::span<char16_t> word) {
    if (word.size() < 2) return;
    bool joined = false;
    for (char16_t& unit : word.first(word.size() - 1)) {
        const Letter& letter = letterOf(unit);
        unit = joined ? letter.mid : letter.init;
        joined = !letter.cut;
    }
    const Letter& last = letterOf(word.back());
    word.back() = joined ? last.last : last.plain;
    std::ranges::reverse(word);
}

}  // namespace

std::string Persian::Fix(std::string_view input, int Plength) {
    // Rewritten in place: each word is followed by the separator that stood before it, the first by a blank.
    std::u16string text = toUnits(input);
    text += u' ';
    std::size_t length = 0;
    std::size_t wordStart = 0;
    char16_t pending = u' ';
    bool pure = true;  // whether the word so far has only letters from the table
    for (const char16_t unit : text) {
        if (isSeparator(unit)) {
            if (pure) shape(std::span(text).subspan(wordStart, length - wordStart));
            text[length++] = std::exchange(pending, unit);
            wordStart = length;
            pure = true;
        } else if (length > wordStart && text[length - 1] == kLam && alefs.find(unit) != alefs.npos) {
            text[length - 1] = las[alefs.find(unit)];
        } else {
            text[length++] = unit;
            pure = pure && GetIndex(unit) >= 0;
        }
    }
    return fromUnits(ResolveTextSize({text.data(), length}, Plength));
}

std::u16string Persian::ResolveTextSize(std::u16string_view input, int lineLength) {
    // A line is built backwards, word by word, and turned round when it is full.
    std::u16string out(input.size() + 1, u' ');
    auto lineStart = out.begin();
    auto end = out.begin();
    for (std::size_t from = 0; from <= input.size();) {
        const std::u16string_view word = input.substr(from, input.find(u' ', from) - from);
        if (std::ssize(word) + 1 + (end - lineStart) > lineLength) {
            std::reverse(lineStart, end);
            *end = u'\n';
            lineStart = end + 1;
        }
        end = std::reverse_copy(word.begin(), word.end(), end + 1);
        from += word.size() + 1;
    }
    std::reverse(lineStart, end);
    return out;
}

bool Persian::IsPureArabic(std::u16string_view word) {
    return std::ranges::all_of(word, [](char16_t unit) { return GetIndex(unit) >= 0; });
}

bool Persian::IsCut(char16_t c) {
    const int row = GetIndex(c);
    return row >= 0 && kLetters[static_cast<std::size_t>(row)].cut;
}

int Persian::GetIndex(char16_t c) {
    return std::max(kClasses[c], kForeign);
}

}  // namespace gloam
