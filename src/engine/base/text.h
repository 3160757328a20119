#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace gloam {

// Strings are UTF-8. Where a text's length matters, it counts 16-bit units.
std::u16string toUnits(std::string_view text);
std::string fromUnits(std::u16string_view units);
int unitCount(std::string_view text);
// The longest start of the text that takes no more than that many bytes and does not split a character.
std::string_view wholeCharacters(std::string_view text, std::size_t bytes);

// The text as a terminal may be given it within one line of a log: whatever could move the cursor, change
// colours or the direction of writing, or break the line is shown escaped, as `\n`, `\x1b` or `\u2028`.
// That is every control character (C0, DEL and C1), the line and paragraph separators, the direction
// embeddings, overrides and isolates, and each byte that is not part of a UTF-8 character.
std::string oneLine(std::string_view text);

// Enough of a text that a message quotes to recognise it by: at most that many bytes, cut where a character
// begins and marked "..." where it is cut.
std::string abridged(std::string_view text, std::size_t bytes = 200);

std::string replaceAll(std::string text, std::string_view from, std::string_view to);
std::string_view trimmed(std::string_view text);

// The whole text as a finite number.
std::optional<double> parseNumber(std::string_view text);

// " (did you mean 'X'?)" with the nearest valid name, or nothing when none comes close.
std::string didYouMean(std::string_view wrong, std::span<const std::string_view> valid);

// A map that can be searched by string_view without making a string.
struct NameHash : std::hash<std::string_view> {
    using is_transparent = void;
};
template <class T>
using NameMap = std::unordered_map<std::string, T, NameHash, std::equal_to<>>;

}  // namespace gloam
