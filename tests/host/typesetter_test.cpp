/*
 * Sets short texts at a given size and box, and checks from the pens of the returned letters where
 * lines break and where they are aligned.
 */
#include "host/text/typesetter.h"

#include <gtest/gtest.h>

namespace gloam {
namespace {

TEST(Typesetter, BreaksLinesAtBlanksAndBetweenIdeographs) {
    struct Case {
        const char* text;
        float ems;
        std::u32string_view lines;
    };
    Log log;
    Typesetter typesetter(log);
    for (const auto& [text, ems, lines] : {
             // A bar marks a new line. Blanks yield no letter, hence onetwo.
             Case{"one two three", 4, U"onetwo|three"},
             Case{"one\r\ntwo", 40, U"one|two"},
             Case{"mmmmm", 2, U"mm|mm|m"},
             Case{"ab", 0.1f, U"a|b"},
             Case{"有人为我留了", 4.5f, U"有人为我|留了"},
             Case{"有人为我。留", 4.5f, U"有人为|我。留"},
             Case{"有人为《我》", 4.5f, U"有人为|《我》"},
             Case{"a\xff\xe4z", 40, U"a??z"},
         }) {
        std::u32string found;
        std::optional<float> baseline;
        for (const auto& letter : typesetter.set(text, {{}, 10, Align::UpperLeft, {ems * 10, 0}, true})) {
            // The first letter is compared with itself, so no bar precedes it.
            if (std::exchange(baseline, letter.pen.y).value_or(letter.pen.y) != letter.pen.y) found += U'|';
            found += letter.character;
        }
        EXPECT_TRUE(found == lines) << text;
    }
}

TEST(Typesetter, AlignsEachLineInTheBoxAndMayOverflowIt) {
    Log log;
    Typesetter typesetter(log);
    const auto lastPen = [&](Align align, Vec2 box) {
        return typesetter.set("灯灯\n灯", {{}, 16, align, box}).back().pen;
    };
    const Vec2 upperLeft = lastPen(Align::UpperLeft, {100, 100});
    EXPECT_EQ(upperLeft.x, 0);
    // The last line is one glyph 16 wide: 100 - 16 = 84. Two lines of 20 leave 100 - 40 = 60.
    EXPECT_LT(glm::distance(lastPen(Align::LowerRight, {100, 100}), upperLeft + Vec2(84, 60)), 0.01f);
    // In a box without size the text hangs over evenly, by 16 / 2 and 40 / 2.
    EXPECT_LT(glm::distance(lastPen(Align::MiddleCenter, {0, 0}), upperLeft - Vec2(8, 20)), 0.01f);
}

}  // namespace
}  // namespace gloam
