/*
 * Turns a key's name into its Key, ignoring case, and gives nullopt for a name it doesn't know.
 */
#include "engine/input/keys.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace gloam {

std::optional<Key> keyNamed(std::string_view name) {
    std::string lower(name);
    for (char& letter : lower) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    if (lower.size() == 1 && lower[0] >= 'a' && lower[0] <= 'z') {
        // Relies on A to Z being consecutive in Key: "c" gives A plus 2.
        return static_cast<Key>(static_cast<int>(Key::A) + lower[0] - 'a');
    }
    if (lower.ends_with("arrow")) lower.resize(lower.size() - 5);

    // Must keep the order of Key's first eight values, as the index becomes the key: "space" is 2.
    constexpr std::array<std::string_view, 8> kNames = {"escape", "menu", "space", "return",
                                                        "up",     "down", "left",  "right"};
    const auto found = std::ranges::find(kNames, lower);
    if (found == kNames.end()) return std::nullopt;
    return static_cast<Key>(found - kNames.begin());
}

}  // namespace gloam
