/*
 * Checks which addresses may be handed on for opening, how a refusal is worded and how requests
 * are held to a pace. The first two are plain functions of the address; PacedGate keeps state
 * between calls, so its requests must be made in order of time.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/platform/addresses.h"
#include "engine/platform/paced_gate.h"

namespace gloam {
namespace {

TEST(Addresses, OnlyWebAndMailAddressesPass) {
    // The scheme may be in capitals and the host need not be ASCII.
    for (const std::string_view address :
         {"https://example.org/gloam?page=1#top", "http://example.org", "HTTPS://EXAMPLE.ORG",
          "mailto:someone@example.org", "https://例子.测试/页"}) {
        EXPECT_TRUE(isWebOrMailAddress(address)) << address;
    }
    // Paths, options and other schemes fail, and so do a scheme with nothing or no host after it
    // and an address with a space or line break anywhere in it.
    for (const std::string_view address :
         {"", "file:///home/someone/x.desktop", "/usr/bin/xterm", "-e", "--help", "x.desktop",
          "ftp://example.org", "javascript:alert(1)", "https://", "http:///etc/passwd",
          "mailto:", "https://example.org/a b", "https://example.org/\n--help", " https://example.org",
          "httpsx://example.org", "smb://host/share"}) {
        EXPECT_FALSE(isWebOrMailAddress(address)) << address;
    }
}

TEST(Addresses, ARefusalNamesTheAddressAndCutsALongOneAtACharacter) {
    EXPECT_EQ(refusedAddress("/usr/bin/xterm"),
              "will not open '/usr/bin/xterm': only web and mail addresses (http, https, mailto) are opened");
    const std::string said = refusedAddress("file://" + std::string(1000, 'x') + "ب");
    EXPECT_LT(said.size(), 300);
    EXPECT_NE(said.find("file://xxx"), std::string::npos);
    // The Persian letters take two bytes each, so the first fills bytes 200 and 201. The cut falls
    // before it, after the 199 x's.
    const std::string persian = refusedAddress(std::string(199, 'x') + "ببب");
    EXPECT_NE(persian.find(std::string(199, 'x') + "..."), std::string::npos) << "no half character";
}

// One at a time and at most one a second pass, however fast they are asked for; the first that is held
// back is named in the one warning.
TEST(PacedGates, LetThroughAtAPersonsPace) {
    std::vector<std::string> warnings;
    Log log([&](Log::Level, std::string_view line) { warnings.emplace_back(line); });
    PacedGate gate("open the address");
    // 11 passes, exactly a second after 10. 12.5 is refused because another is busy, and does not
    // count as a pass: 13 still goes through half a second later.
    const struct {
        double now;
        bool busy, passes;
    } asked[] = {{10, false, true},   {10, false, false}, {10.5, false, false}, {11, false, true},
                 {12.5, true, false}, {13, false, true},  {13.2, false, false}, {100, false, true}};
    for (const auto& [now, busy, passes] : asked) {
        EXPECT_EQ(gate.admits(now, busy, fmt::format("https://a.org/{}", now), log), passes) << now;
    }
    EXPECT_THAT(warnings, testing::ElementsAre("will not open the address 'https://a.org/10' so soon after "
                                               "another: one at a time and at most one a second go through, "
                                               "and the others are dropped without a further word"));
}

}  // namespace
}  // namespace gloam
