#include "engine/base/files.h"
#include "support/stage.h"

namespace gloam {
namespace {

class SavedPreferences : public testing::Test {
protected:
    Preferences open() { return Preferences(log, folder.path()); }
    void save(std::string_view key, Preferences::Stored value) {
        Preferences preferences = open();
        preferences.set(key, std::move(value));
        EXPECT_TRUE(preferences.save());
    }

    TemporaryFolder folder;
    Log log{[](Log::Level, std::string_view) {}};
};

TEST_F(SavedPreferences, EveryValueComesBackWithItsType) {
    const Preferences::Stored values[] = {0,
                                          -2147483647 - 1,
                                          3.0f,
                                          0.1f,
                                          -3e38f,
                                          1e-30f,
                                          "",
                                          "12",
                                          "~",
                                          "true",
                                          " a: \"b\" \\ #\n\t# end\n",
                                          "فارسی 中文 😀\u0085\u2028\uFEFF",
                                          std::string("a\0\x04\x7F", 4)};
    for (const auto& value : values) {
        save("odd: \"key\"", value);
        EXPECT_THAT(open().find("odd: \"key\""), testing::Pointee(value));
    }
    Preferences preferences = open();
    preferences.clear();
    preferences.save();
    EXPECT_FALSE(open().has("odd: \"key\""));
    EXPECT_EQ(log.warnings(), 0);
}

TEST_F(SavedPreferences, AValueThatCannotBeWrittenDoesNotCostTheOthers) {
    save("level", 4);
    save("name", "\xFF");
    save("volume", std::nanf(""));
    EXPECT_EQ(open().whole("level"), 4);
    EXPECT_EQ(open().number("volume", 1), 1);
}

TEST_F(SavedPreferences, AFailedWriteKeepsTheOldFileAndIsTriedAgain) {
    save("level", 1);
    const auto obstacle = folder.path() / "preferences.yaml.tmp";
    std::filesystem::create_directory(obstacle);
    Preferences preferences = open();
    preferences.set("level", 2);
    EXPECT_FALSE(preferences.save());
    EXPECT_EQ(log.errors(), 1);
    EXPECT_EQ(open().whole("level"), 1);

    std::filesystem::remove(obstacle);
    EXPECT_TRUE(preferences.save());
    EXPECT_EQ(open().whole("level"), 2);
}

TEST_F(SavedPreferences, EachDamagedFileIsSetAsideUntouched) {
    const std::pair<const char*, const char*> cases[] = {{"level: 3\n", "damaged"},
                                                         {"", "damaged2"},
                                                         {"level: 3\nlist: [1]\n# end\n", "damaged3"},
                                                         {"level: \"3\n# end\n", "damaged4"}};
    for (const auto& [text, suffix] : cases) {
        folder.write("preferences.yaml", text);
        EXPECT_FALSE(open().has("level")) << text;
        save("level", 1);
        EXPECT_EQ(readFile(folder.path() / fmt::format("preferences.yaml.{}", suffix)), text);
    }
    EXPECT_EQ(log.warnings(), 4);
}

}  // namespace
}  // namespace gloam
