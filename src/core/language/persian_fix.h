#pragma once

#include <string>
#include <string_view>

#include "engine/engine.h"

namespace gloam {

// A component with no behaviour, and the home of the Persian shaper.
class PersianFix final : public Component {
public:
    // Texts are stored in reading order with plain letters, but drawn a glyph at a time from left to right.
    // This makes the one into the other.
    struct Persian {
        // A line length that keeps any text on one line.
        static constexpr int kOneLine = 999;

        // Joins the letters, lays the words out from right to left and breaks lines at `Plength` 16-bit
        // units. A word with any foreign unit keeps its own order, and every separator comes out after the
        // word that follows it.
        static std::string Fix(std::string_view input, int Plength);
        // Reverses the order of the words within each line.
        static std::u16string ResolveTextSize(std::u16string_view input, int lineLength);

        static bool IsPureArabic(std::u16string_view word);
        // Whether the letter never joins the one that follows it.
        static bool IsCut(char16_t c);
        // The letter's row in the table of forms, or -1.
        static int GetIndex(char16_t c);
    };
};

}  // namespace gloam
