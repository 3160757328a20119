/*
 * Converts text between UTF-8 and 16-bit units, and escapes, cuts, parses and compares it for logs
 * and messages. The functions share no state and can be called in any order. The views that
 * wholeCharacters and trimmed return point into the caller's text, so they must not outlive it.
 * Broken UTF-8 raises no error: toUnits replaces it, and oneLine escapes it byte by byte.
 */
#include "engine/base/text.h"

#include <fmt/core.h>
#include <utf8.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numeric>

namespace gloam {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit < 0xDC00;
}

bool isLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit < 0xE000;
}

// The parameters are unsigned because std::tolower is undefined for a negative char, which a byte
// of 0x80 or above may be.
bool sameLetter(unsigned char a, unsigned char b) {
    return std::tolower(a) == std::tolower(b);
}

// Counts the fewest insertions, removals and substitutions that turn one text into the other, by
// bytes and ignoring case. One row is enough: after each letter of `a`, row[i] is the distance
// from the letters so far to the first i of `b`.
std::size_t editDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const char letter : a) {
        // Keeps the value up and to the left, which the loop would otherwise overwrite before
        // using it.
        std::size_t diagonal = row[0]++;
        for (std::size_t i = 1; i < row.size(); ++i) {
            const std::size_t swapped = diagonal + (sameLetter(letter, b[i - 1]) ? 0 : 1);
            diagonal = row[i];
            row[i] = std::min({swapped, row[i] + 1, row[i - 1] + 1});
        }
    }
    return row.back();
}

// Any text, with each broken sequence replaced.
std::u16string longToUnits(std::string_view text) {
    if (!utf8::is_valid(text.begin(), text.end())) {
        // Recurses once at most, since the repaired text is valid.
        return longToUnits(utf8::replace_invalid(std::string(text)));
    }
    // The byte count is room enough: one to three bytes give one unit, and four bytes give two.
    std::u16string units(text.size(), 0);
    units.erase(utf8::unchecked::utf8to16(text.begin(), text.end(), units.begin()), units.end());
    return units;
}

bool isDirectionControl(char32_t c) {
    return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// How many bytes the UTF-8 character that begins at `at` takes, or 0 if none does.
std::size_t characterLength(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // Bytes from 0x80 to 0xC1 either continue a character or would begin an overlong one. Leads
    // too high for Unicode get 4 here and fail the validity check below.
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xC2 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (length == 0 || at + length > text.size()) return 0;
    const std::string_view character = text.substr(at, length);
    return utf8::is_valid(character.begin(), character.end()) ? length : 0;
}

}  // namespace

std::string oneLine(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = characterLength(text, at);
        if (length == 0) {
            // Steps over one byte only, so a good character right after a broken byte is still
            // shown as itself.
            shown += fmt::format("\\x{:02x}", static_cast<unsigned char>(text[at++]));
            continue;
        }
        const std::string_view character = text.substr(at, length);
        at += length;
        const char32_t c = utf8::unchecked::peek_next(character.begin());
        if (c == '\n') {
            shown += "\\n";
        } else if (c == '\r') {
            shown += "\\r";
        } else if (c == '\t') {
            shown += "\\t";
        } else if (c < 0x20 || c == 0x7F) {
            shown += fmt::format("\\x{:02x}", static_cast<unsigned>(c));
        } else if ((c >= 0x80 && c < 0xA0) || c == 0x2028 || c == 0x2029 || isDirectionControl(c)) {
            shown += fmt::format("\\u{:04x}", static_cast<unsigned>(c));
        } else {
            shown += character;
        }
    }
    return shown;
}

std::u16string toUnits(std::string_view text) {
    // Letters of one, two and three bytes are decoded here; four-byte letters and broken sequences go the
    // careful way.
    std::u16string units(text.size(), 0);
    // Cannot run past the buffer, as each unit written uses up at least one byte of text.
    char16_t* out = units.data();
    // The byte at `i`, or none past the end.
    const auto byte = [&](std::size_t i) -> unsigned {
        // Zero is not a trail byte, so a character cut off by the end of the text fails its test
        // and takes the careful way.
        return i < text.size() ? static_cast<unsigned char>(text[i]) : 0;
    };
    const auto isTrail = [](unsigned b) { return (b & 0xC0) == 0x80; };
    for (std::size_t i = 0; i < text.size();) {
        const unsigned lead = byte(i);
        if (lead < 0x80) {
            *out++ = static_cast<char16_t>(lead);
            i += 1;
        } else if (lead >= 0xC2 && lead < 0xE0 && isTrail(byte(i + 1))) {
            *out++ = static_cast<char16_t>((lead & 0x1F) << 6 | (byte(i + 1) & 0x3F));
            i += 2;
        } else if ((lead & 0xF0) == 0xE0 && isTrail(byte(i + 1)) && isTrail(byte(i + 2)) &&
                   (lead != 0xE0 || byte(i + 1) >= 0xA0) && (lead != 0xED || byte(i + 1) < 0xA0)) {
            *out++ =
                static_cast<char16_t>((lead & 0x0F) << 12 | (byte(i + 1) & 0x3F) << 6 | (byte(i + 2) & 0x3F));
            i += 3;
        } else {
            // Starts again from the first byte; the units written so far are dropped.
            return longToUnits(text);
        }
    }
    units.resize(static_cast<std::size_t>(out - units.data()));
    return units;
}

std::string fromUnits(std::u16string_view units) {
    // Three bytes a unit is the most needed: a surrogate pair makes four bytes from two units, and
    // a replaced lone surrogate makes three.
    std::string text(units.size() * 3, 0);
    char* out = text.data();
    const auto put = [&](char32_t bits) { *out++ = static_cast<char>(bits); };
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t code = units[i];
        if (code < 0x80) {
            put(code);
        } else if (code < 0x800) {
            put(0xC0 | code >> 6);
            put(0x80 | (code & 0x3F));
        } else if (!isHighSurrogate(code) && !isLowSurrogate(code)) {
            put(0xE0 | code >> 12);
            put(0x80 | (code >> 6 & 0x3F));
            put(0x80 | (code & 0x3F));
        } else {
            if (isHighSurrogate(code) && i + 1 < units.size() && isLowSurrogate(units[i + 1])) {
                // Joins a pair and steps over its second half: D83D DE00 gives 0x10000 + 0xF400 +
                // 0x200 = 0x1F600.
                code = 0x10000 + ((code - 0xD800) << 10) + (units[++i] - 0xDC00);
            } else {
                code = kReplacement;
            }
            out = utf8::unchecked::append(code, out);
        }
    }
    text.resize(static_cast<std::size_t>(out - text.data()));
    return text;
}

// Looks at the first byte left out and steps back while that byte continues a character. With "aé"
// and a limit of 2, text[2] is a trail byte and text[1] a lead, so "a" is kept.
std::string_view wholeCharacters(std::string_view text, std::size_t bytes) {
    if (text.size() <= bytes) return text;
    // A byte of the form 10xxxxxx continues the character before it.
    while (bytes > 0 && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80) --bytes;
    return text.substr(0, bytes);
}

// The dots come on top of the limit, so the result can be three bytes longer than `bytes`.
std::string abridged(std::string_view text, std::size_t bytes) {
    const std::string_view kept = wholeCharacters(text, bytes);
    return kept.size() < text.size() ? std::string(kept) + "..." : std::string(text);
}

// Counts the bytes that begin a character, and twice those that begin a four-byte one, which takes
// a surrogate pair. For valid UTF-8 this equals the length of toUnits without building it.
int unitCount(std::string_view text) {
    int count = 0;
    for (const unsigned char byte : text) {
        if ((byte & 0xC0) != 0x80) count += byte >= 0xF0 ? 2 : 1;
    }
    return count;
}

// The search resumes behind the inserted text, so a `to` that contains `from` is not replaced
// again. `from` must not be empty, as an empty text is found at every position.
std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const auto first = text.find_first_not_of(kBlanks);
    // For text that is all blanks; substr would throw on npos.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::optional<double> parseNumber(std::string_view text) {
    // std::from_chars takes no leading plus. "+-5" keeps its plus and so is rejected, where
    // removing it would have read -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    double value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // Stopping early means trailing text, as in "12px". std::from_chars also accepts "inf" and
    // "nan", which the last test turns away.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string didYouMean(std::string_view wrong, std::span<const std::string_view> valid) {
    constexpr std::size_t kLongestName = 80;
    if (wrong.size() > kLongestName) return {};
    std::string_view nearest;
    // An exclusive bound that grows with the name: six letters give 6 / 2 + 2 = 5, so up to four
    // edits count as close. Later it holds the best distance so far, and of equally near names the
    // first wins.
    std::size_t least = wrong.size() / 2 + 2;
    for (const std::string_view name : valid) {
        // Cutting the name, like the limit on `wrong`, bounds the work of a comparison, which
        // grows with the product of both lengths.
        const std::size_t distance = editDistance(wrong, name.substr(0, kLongestName));
        if (distance >= least) continue;
        least = distance;
        nearest = name;
    }
    return nearest.empty() ? std::string() : fmt::format(" (did you mean '{}'?)", nearest);
}

}  // namespace gloam
