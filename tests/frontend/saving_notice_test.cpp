#include "frontend/startup/saving_notice.h"

#include "support/stage.h"

namespace gloam {
namespace {

namespace fs = std::filesystem;

// In the language saved in the folder, why the copy will not save and, where something in the folder is at
// fault, which file or folder.
TEST(SavingNotice, SaysInThePlayersLanguageWhyAndWhere) {
    TemporaryFolder folder;
    Log quiet([](Log::Level, std::string_view) {});
    EXPECT_FALSE(savingNotice(Preferences(quiet)));
    {
        Preferences holder(quiet, folder.path() / "held");
        EXPECT_FALSE(savingNotice(holder));
        holder.set("lang", "ch");
        ASSERT_TRUE(holder.save());
        const auto second = savingNotice(Preferences(quiet, folder.path() / "held"));
        ASSERT_TRUE(second);
        EXPECT_EQ(second->text, "游戏的另一个副本已经打开，所以这个副本不会保存");
        EXPECT_EQ(second->font, "");
    }

    struct Case {
        const char* language;
        std::string firstLine;
        std::string font;
    };
    const Case cases[] = {
        {"eng", "This copy will not save, because its lock file is a link:", ""},
        {"ch", "这个副本不会保存，因为它的锁文件是一个链接：", ""},
        {"fa", "", "Noto Naskh Arabic"},  // the font of the game's Persian labels
    };
    const fs::path linked = folder.path() / "linked";
    fs::create_directory(linked);
    fs::create_symlink("elsewhere", linked / "lock");
    for (const Case& each : cases) {
        folder.write("linked/preferences.yaml", fmt::format("lang: {}\n# end\n", each.language));
        const auto notice = savingNotice(Preferences(quiet, linked));
        ASSERT_TRUE(notice);
        const auto lines = notice->text.find('\n');
        if (each.firstLine.empty()) {
            // Shaped as the game's Persian labels are: joined, and drawn from the right.
            EXPECT_THAT(notice->text.substr(0, lines), testing::HasSubstr("\uFE96\uFEB3\uFE8D"));  // "is"
            EXPECT_THAT(notice->text, testing::Not(testing::HasSubstr("این")));
        } else {
            EXPECT_EQ(notice->text.substr(0, lines), each.firstLine);
        }
        EXPECT_EQ(notice->text.substr(lines + 1), (linked / "lock").string()) << each.language;
        EXPECT_EQ(notice->font, each.font);
    }

    // Before a language is chosen there is none saved, and so in English.
    folder.write("file", "");
    const auto unmade = savingNotice(Preferences(quiet, folder.path() / "file/below"));
    ASSERT_TRUE(unmade);
    EXPECT_EQ(unmade->text, "This copy cannot save, because its folder cannot be made:\n" +
                                (folder.path() / "file/below").string());
}

}  // namespace
}  // namespace gloam
