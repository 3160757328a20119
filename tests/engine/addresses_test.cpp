#include <gtest/gtest.h>

#include "engine/platform/addresses.h"

namespace gloam {
namespace {

TEST(Addresses, OnlyWebAndMailAddressesPass) {
    for (const std::string_view address :
         {"https://example.org/gloam?page=1#top", "http://example.org", "HTTPS://EXAMPLE.ORG",
          "mailto:someone@example.org", "https://例子.测试/页"}) {
        EXPECT_TRUE(isWebOrMailAddress(address)) << address;
    }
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
    const std::string persian = refusedAddress(std::string(199, 'x') + "ببب");
    EXPECT_NE(persian.find(std::string(199, 'x') + "..."), std::string::npos) << "no half character";
}

}  // namespace
}  // namespace gloam
