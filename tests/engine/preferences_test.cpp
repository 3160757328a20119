/*
 * Each test opens, changes, saves and reopens preferences in a temporary folder, then compares
 * both the values read back and the bytes on disk. A Preferences object keeps the folder locked
 * while it lives, so the helpers use short-lived ones, and a test that holds one on purpose makes
 * any other a mere reader. Much of the rest puts something in the way of a save, such as damaged
 * text, links, a missing folder or a lock that cannot be taken, and checks that nothing already
 * there is lost. One case runs in a child process without privileges, because root would pass its
 * permission checks.
 */
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "engine/base/files.h"
#include "support/stage.h"

namespace fs = std::filesystem;

namespace gloam {
namespace {

class SavedPreferences : public testing::Test {
protected:
    // Each call makes a new object that reads the folder afresh. Used as a temporary, it gives up
    // the lock at the end of the statement.
    Preferences open() { return Preferences(log, folder.path()); }
    void save(std::string_view key, Preferences::Stored value) {
        Preferences preferences = open();
        preferences.set(key, std::move(value));
        // The object ends with this function, so the next open() can take the lock again.
        EXPECT_TRUE(preferences.save());
    }

    TemporaryFolder folder;
    // Discards the text, but the log still counts its warnings and errors, which the tests read.
    Log log{[](Log::Level, std::string_view) {}};
};

TEST_F(SavedPreferences, EveryValueComesBackWithItsType) {
    // Strings such as "12", "~" and "true" would read as other types if written plainly, and 3.0f
    // must not return as a whole number. One text holds the line that marks the end of a file. The
    // last needs its length given, as it contains a zero byte.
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
        // find() gives a pointer into the temporary, which lives until this whole check is done.
        EXPECT_THAT(open().find("odd: \"key\""), testing::Pointee(value));
    }
    {
        Preferences preferences = open();
        preferences.clear();
        preferences.save();
    }
    EXPECT_FALSE(open().has("odd: \"key\""));
    EXPECT_EQ(log.warnings(), 0);
}

TEST_F(SavedPreferences, AValueThatCannotBeWrittenDoesNotCostTheOthers) {
    save("level", 4);
    // A lone 0xFF byte is not valid UTF-8. The helper still expects save() to succeed, and level
    // must outlive this rewrite and the next.
    save("name", "\xFF");
    save("volume", std::nanf(""));
    EXPECT_EQ(open().whole("level"), 4);
    // The fallback of 1 is returned, so the NaN did not reach the reader as a number.
    EXPECT_EQ(open().number("volume", 1), 1);
}

TEST_F(SavedPreferences, AFailedWriteKeepsTheOldFileAndIsTriedAgain) {
    save("level", 1);
    Preferences preferences = open();
    preferences.set("level", 2);
    // The data folder is taken away, and a file stands in its place.
    const fs::path away = folder.path().string() + ".away";
    // With a plain file at the folder's path, nothing can be created below it, so the save must
    // fail.
    fs::rename(folder.path(), away);
    std::ofstream(folder.path()) << "";
    EXPECT_FALSE(preferences.save());
    EXPECT_EQ(log.errors(), 1);
    fs::remove(folder.path());
    fs::rename(away, folder.path());
    // Opened while the first object still lives, so this one just reads.
    EXPECT_EQ(open().whole("level"), 1);

    // No value was set since the failure, so the failed save must have left the change marked as
    // unsaved.
    EXPECT_TRUE(preferences.save());
    EXPECT_EQ(open().whole("level"), 2);
}

TEST_F(SavedPreferences, EachDamagedFileIsSetAsideUntouched) {
    // In turn: no end marker, as if cut short; nothing at all; a list where a single value
    // belongs; and a quote that is not closed. The suffixes count up because the files set aside
    // earlier stay where they are.
    const std::pair<const char*, const char*> cases[] = {{"level: 3\n", "damaged"},
                                                         {"", "damaged2"},
                                                         {"level: 3\nlist: [1]\n# end\n", "damaged3"},
                                                         {"level: \"3\n# end\n", "damaged4"}};
    for (const auto& [text, suffix] : cases) {
        folder.write("preferences.yaml", text);
        // Opening is what moves the damaged file away. The save after it finds none, so there is
        // one warning for each case.
        EXPECT_FALSE(open().has("level")) << text;
        save("level", 1);
        EXPECT_EQ(readFile(folder.path() / fmt::format("preferences.yaml.{}", suffix), 1 << 20).bytes, text);
    }
    EXPECT_EQ(log.warnings(), 4);
}

TEST_F(SavedPreferences, ASaveNeverWritesThroughALinkPlantedInTheFolder) {
    // The link stands at the temporary name a save might use. Writing through it would change this
    // text, and renaming it into place would make the preferences themselves a link.
    folder.write("elsewhere", "not a save");
    // One at the lock's name keeps the copy from saving at all, as another test shows.
    fs::create_symlink(folder.path() / "elsewhere", folder.path() / "preferences.yaml.tmp");
    save("level", 1);
    EXPECT_EQ(readFile(folder.path() / "elsewhere", 1 << 20).bytes, "not a save");
    EXPECT_FALSE(fs::is_symlink(folder.path() / "preferences.yaml"));
    EXPECT_EQ(open().whole("level"), 1);
}

TEST_F(SavedPreferences, WritersThatMeetNeverShareATemporaryFile) {
    // Long enough to take several writes, so that two that shared a file would mix their bytes.
    const std::string texts[] = {std::string(200'000, 'a'), std::string(100'000, 'b')};
    const fs::path file = folder.path() / "shared";
    // Counts from all three threads, hence atomic. replaceFile() returns something that is true
    // when it failed.
    std::atomic<int> failures = 0;
    {
        // The threads join at the end of this block, so the checks below see the final count and a
        // folder at rest.
        std::vector<std::jthread> writers;
        for (const std::string& text : texts) {
            writers.emplace_back([&] {
                for (int round = 0; round < 40; ++round) failures += replaceFile(file, text) ? 1 : 0;
            });
        }
        writers.emplace_back([&] {
            for (int round = 0; round < 400; ++round) {
                const FileRead found = readFile(file, 1 << 20);
                // The reader may come before the first write, so a file that cannot be read is no
                // failure. One that can must hold one text whole, not a mixture or a part.
                if (found && found.bytes != texts[0] && found.bytes != texts[1]) ++failures;
            }
        });
    }
    EXPECT_EQ(failures, 0);
    // The single entry is the shared file itself, so no temporary file was left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

TEST_F(SavedPreferences, ASecondCopyReadsTheFolderButNeverWritesIt) {
    std::vector<std::string> warnings;
    Log heard([&](Log::Level, std::string_view line) { warnings.emplace_back(line); });
    Preferences first = open();
    first.set("level", 1);
    ASSERT_TRUE(first.save());

    Preferences second(heard, folder.path());
    EXPECT_TRUE(second.folderInUse());
    EXPECT_THAT(warnings, testing::ElementsAre(testing::HasSubstr("in use by another copy of the game")));
    EXPECT_EQ(second.whole("level"), 1);
    second.set("level", 2);
    // Reports success although nothing is written: to a second copy, not saving is the expected
    // state and no error. The bytes below still hold the first copy's 1.
    EXPECT_TRUE(second.save());
    EXPECT_EQ(readFile(folder.path() / "preferences.yaml", 1 << 20).bytes, "\"level\": 1\n# end\n");

    // What the first copy keeps is its own to set aside.
    folder.write("preferences.yaml", "level: 3\n");
    // A third copy finds the text damaged, as the end marker is missing, and ignores it without
    // moving it.
    EXPECT_FALSE(Preferences(heard, folder.path()).has("level"));
    EXPECT_FALSE(fs::exists(folder.path() / "preferences.yaml.damaged"));
    first.set("level", 4);
    EXPECT_TRUE(first.save());
    EXPECT_EQ(heard.errors(), 0);
}

// Gives up every privilege, so that even root is held to the permissions of files.
void becomeOrdinary() {
    // Process 0 means the caller itself. Version 3 splits the capabilities into two halves of 32
    // bits, hence two entries below, and all zeros clears every set.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, 2> none{};
    // Exit code 2 differs from both results of the check, so a failure to drop privileges cannot
    // pass for one.
    if (::syscall(SYS_capset, &header, none.data()) != 0) std::_Exit(2);
}

// In a process of its own without privileges: reads what is saved, and fails unless it leaves the folder
// alone and says so.
void openAsOrdinaryUser(const fs::path& folder) {
    becomeOrdinary();
    Log log;
    Preferences preferences(log, folder);
    const bool reads = preferences.whole("level") == 1;
    preferences.set("level", 2);
    // Ends the child at once, without unwinding or exit handlers. Code 0 needs both halves: the
    // old value was read, and the save was refused.
    std::_Exit(reads && !preferences.save() ? 0 : 1);
}

TEST_F(SavedPreferences, ACopyThatCannotTakeTheLockReadsButSavesNothingAndSaysWhy) {
    const fs::path lock = folder.path() / "lock";
    const std::string saved = "level: 1\n# end\n";
    const auto readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    struct Case {
        std::function<void()> plant;
        std::function<bool()> untouched;
        std::string reason;
    };
    const Case cases[] = {
        {[&] { fs::create_symlink("elsewhere", lock); },
         [&] { return fs::read_symlink(lock) == "elsewhere" && !fs::exists(folder.path() / "elsewhere"); },
         "it is a link, which is not followed"},
        {[&] { fs::create_directory(lock); }, [&] { return fs::is_directory(lock) && fs::is_empty(lock); },
         "it is not a plain file"},
        {[&] { ::mkfifo(lock.c_str(), 0666); }, [&] { return fs::is_fifo(lock); }, "it is not a plain file"},
        // Someone else's, or one's own that one may not write.
        {[&] {
             folder.write("lock", "theirs");
             // Succeeds for root only, so the result is ignored. An ordinary user keeps the file
             // as its owner, and the read-only mode below then denies the write instead.
             [[maybe_unused]] const int given = ::chown(lock.c_str(), 65534, 65534);
             fs::permissions(lock, readOnly);
         },
         [&] {
             return readFile(lock, 1 << 20).bytes == "theirs" && fs::status(lock).permissions() == readOnly;
         },
         "Permission denied"},
    };
    // Written directly and not through save(), which would leave a lock file where each case
    // plants its own.
    folder.write("preferences.yaml", saved);
    for (const Case& each : cases) {
        each.plant();
        EXPECT_EXIT(
            openAsOrdinaryUser(folder.path()), testing::ExitedWithCode(0),
            "warning: cannot lock " + lock.string() + ": " + each.reason + "; this copy will save nothing");
        EXPECT_TRUE(each.untouched()) << each.reason;
        EXPECT_EQ(readFile(folder.path() / "preferences.yaml", 1 << 20).bytes, saved) << each.reason;
        // Frees the name for the next case; a link is removed itself, not its target.
        fs::remove(lock);
    }
}

TEST_F(SavedPreferences, ACopyThatCannotMakeTheFolderSaysSoAsAnError) {
    std::vector<std::string> errors;
    Log heard([&](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) errors.emplace_back(line);
    });
    folder.write("file", "");
    // The parent is a plain file, so the folder can be made by no one, whatever their privileges.
    Preferences preferences(heard, folder.path() / "file/below");
    EXPECT_THAT(errors,
                testing::ElementsAre("cannot make the folder " + (folder.path() / "file/below").string() +
                                     ": Not a directory; this copy will save nothing"));
    preferences.set("level", 2);
    EXPECT_FALSE(preferences.save());
    // The refused save adds no second error; the one from opening has already told the reason.
    EXPECT_EQ(errors.size(), 1u) << "said once";
}

TEST_F(SavedPreferences, AFileFarLargerThanAnySaveIsSetAsideAndNoneIsWritten) {
    // Fills the middle with '#', a single YAML comment, so the text stays valid at any size. For
    // 100 bytes that is 9 + 84 + 7.
    const auto withPadding = [](std::size_t size) {
        const std::string_view head = "level: 3\n", tail = "\n# end\n";
        return fmt::format("{}{}{}", head, std::string(size - head.size() - tail.size(), '#'), tail);
    };
    // The limit itself still loads and one byte more does not, so the bound is inclusive.
    for (const auto& [size, loads] : {std::pair{Preferences::kLargestFile, true},
                                      {Preferences::kLargestFile + 1, false},
                                      {100 * Preferences::kLargestFile, false}}) {
        folder.write("preferences.yaml", withPadding(size));
        EXPECT_EQ(open().has("level"), loads) << size;
        EXPECT_EQ(fs::exists(folder.path() / "preferences.yaml.damaged"), !loads) << size;
        // Without this the next case would find an old file and get the suffix "damaged2".
        // Removing what is not there does no harm.
        fs::remove(folder.path() / "preferences.yaml.damaged");
    }

    // Nor is one written that the next start would refuse, and so lose.
    folder.write("preferences.yaml", withPadding(100));
    Preferences preferences = open();
    // The value alone fills the limit, so its key and the end marker push the text over it.
    preferences.set("story", std::string(Preferences::kLargestFile, 'x'));
    EXPECT_FALSE(preferences.save());
    EXPECT_EQ(log.errors(), 1);
    EXPECT_EQ(open().whole("level"), 3);
}

}  // namespace
}  // namespace gloam
