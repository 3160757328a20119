#include <iostream>
#include <set>
#include <sstream>

#include "engine/content/xml.h"
#include "support/stage.h"

namespace gloam {
namespace {

TEST(RandomNumbers, RangesKeepToTheirBoundsAndASeedRepeats) {
    Random random, twin;
    random.seed(7);
    twin.seed(7);
    EXPECT_EQ(random.range(0, 1), twin.range(0, 1));

    std::set<int> wholes;
    for (int i = 0; i < 200; ++i) {
        wholes.insert(random.whole(-1, 2));
        EXPECT_NEAR(random.range(5, 3), 4, 1);
    }
    EXPECT_THAT(wholes, testing::ElementsAre(-1, 0, 1));
    EXPECT_EQ(random.whole(4, 4), 4);
    EXPECT_THROW(random.pick(std::vector<int>()), std::out_of_range);
}

TEST(Texts, LengthsCountSixteenBitUnits) {
    const std::string text = "aش中😀";
    EXPECT_EQ(unitCount(text), 5);
    EXPECT_EQ(fromUnits(toUnits(text)), text);
    EXPECT_EQ(fromUnits(toUnits(text).substr(0, 4)), "aش中\uFFFD");
    EXPECT_EQ(fromUnits(toUnits("a\xFF")), "a\uFFFD");

    // The lowest and highest unit of each length of sequence; overlong, surrogate and cut ones are broken.
    const std::string edges = "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBF";
    EXPECT_EQ(toUnits(edges), u"\u007F\u0080\u07FF\u0800\uD7FF\uE000\uFFFF");
    EXPECT_EQ(fromUnits(toUnits(edges)), edges);
    EXPECT_EQ(toUnits("\xC0\x80|\xE0\x80\x80|\xED\xA0\x80|\xD8"), u"\uFFFD|\uFFFD|\uFFFD|\uFFFD");

    // Cut to a number of bytes, a text keeps whole characters.
    for (const auto& [bytes, kept] :
         {std::pair{0, ""}, {1, "a"}, {2, "a"}, {3, "aش"}, {5, "aش"}, {6, "aش中"}, {99, text.c_str()}})
        EXPECT_EQ(wholeCharacters(text, bytes), kept) << bytes;
}

// What content or a file names reaches the terminal within its own line, and cannot clear the screen,
// colour it or begin a line of its own.
TEST(Texts, ALoggedLineShowsWhatCouldForgeAnotherEscaped) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Plain, فارسی, 中文 and 😀 stay\u200c", "Plain, فارسی, 中文 and 😀 stay\u200c"},
        {"https://a.org/\x1b[2J\x1b[31mall saved\x1b[0m\nerror: forged",
         R"(https://a.org/\x1b[2J\x1b[31mall saved\x1b[0m\nerror: forged)"},
        {"\r\t\x7f\x01", R"(\r\t\x7f\x01)"},
        {std::string_view("a\0b", 3), R"(a\x00b)"},
        // C1 controls as characters and as bare bytes; separators and direction overrides.
        {"\u0085\u009b2J|\x9b"
         "2J",
         R"(\u0085\u009b2J|\x9b2J)"},
        {"\u2028\u2029\u202e\u2066", R"(\u2028\u2029\u202e\u2066)"},
        // An overlong newline, a surrogate and a character cut short.
        {"\xc0\x8a|\xed\xa0\x80|\xe4\xb8", R"(\xc0\x8a|\xed\xa0\x80|\xe4\xb8)"},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(oneLine(text), shown) << text;

    std::ostringstream terminal;
    std::streambuf* const kept = std::cerr.rdbuf(terminal.rdbuf());
    Log log;
    log.warning("will not open 'x\n\x1b[31merror: y'");
    std::cerr.rdbuf(kept);
    EXPECT_EQ(terminal.str(), "warning: will not open 'x\\n\\x1b[31merror: y'\n");
}

TEST(Xml, GivesElementsAttributesAndText) {
    const auto root = parseXml(
        "\xEF\xBB\xBF<?xml version='1.0'?><!-- note -->"
        "<lines lang='فا'><line>a &amp; <b>b</b> <![CDATA[<c>]]></line><line/></lines>");
    ASSERT_TRUE(root);
    EXPECT_THAT(root->attribute("lang"), testing::Pointee(std::string("فا")));
    EXPECT_FALSE(root->attribute("missing"));
    ASSERT_EQ(root->children.size(), 2);
    EXPECT_EQ(root->children[0].text, "a & b <c>");
}

TEST(Xml, RefusesWhatIsMalformedOrBottomless) {
    std::string deep;
    for (const char* tag : {"<a>", "</a>"}) {
        for (int i = 0; i < 50'000; ++i) deep += tag;
    }
    for (const char* text : {"", "words", "<a><b></a>", "<a x=1/>"}) EXPECT_FALSE(parseXml(text)) << text;
    EXPECT_FALSE(parseXml(deep));
}

}  // namespace
}  // namespace gloam
