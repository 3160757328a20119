/*
 * Runs the real desktop system against a temporary folder, to check what it hands to the desktop's
 * opener and where it agrees to write. A small script named xdg-open is put first on the PATH and
 * notes each argument in a file, which opened() reads back. The log's lines are collected as well,
 * since a refusal shows itself there.
 */
#include "host/desktop_system.h"

#include <thread>

#include "engine/base/files.h"
#include "support/stage.h"

namespace gloam {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// The real hand-off to the desktop, where the opener only notes what it is given.
class HandOff : public testing::Test {
protected:
    // The old PATH is read before the body changes it, and it stays at the end of the new one,
    // because the script itself needs dirname and sh's other tools.
    HandOff() : searched_(std::getenv("PATH")) {
        // Appends one line for each start to a file beside the bin folder, so several openers add
        // to the same list.
        folder.write("bin/xdg-open", "#!/bin/sh\necho \"$1\" >>\"$(dirname \"$0\")/../opened\"\n");
        // Without the right to execute, the search along the PATH would pass over the script.
        fs::permissions(folder.path() / "bin/xdg-open", fs::perms::owner_all);
        ::setenv("PATH", fmt::format("{}:{}", (folder.path() / "bin").string(), searched_).c_str(), 1);
    }
    // The environment belongs to the whole process, so later tests would otherwise search a folder
    // that has been removed.
    ~HandOff() override { ::setenv("PATH", searched_.c_str(), 1); }

    // Once the opener has been given something, and a while later, for any more.
    std::vector<std::string> opened() const {
        const fs::path noted = folder.path() / "opened";
        // The opener is a process of its own and may be slow to start, so this waits up to 100
        // times 100 milliseconds, ten seconds in all. If nothing comes, the list is simply empty.
        for (int tries = 0; tries < 100 && !fs::exists(noted); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        // Gives a second opener, which should not exist, the time to show up.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        std::vector<std::string> lines;
        std::istringstream text(readFile(noted, 1 << 20).bytes);
        for (std::string line; std::getline(text, line);) lines.push_back(line);
        return lines;
    }

    TemporaryFolder folder;
    std::vector<std::string> warnings;
    Log log{[this](Log::Level, std::string_view line) { warnings.emplace_back(line); }};
    Toast toast;
    // Declared after the folder, log and toast it is built from, so it is destroyed before them.
    DesktopSystem system{log, UserFolders::within(folder.path()), toast};

private:
    std::string searched_;
};

TEST_F(HandOff, AFloodOfAddressesOrPicturesStartsOneOpenerForEach) {
    for (int i = 0; i < 300; ++i) system.openLink(fmt::format("https://example.org/{}", i));
    for (int i = 0; i < 10; ++i) system.openFile(folder.path() / fmt::format("{}.png", i));
    // Of 300 addresses and 10 pictures the first of each gets through, so the two kinds are
    // limited separately. The order is left open because two processes write the lines. The
    // refusals give one warning for each kind, not one for each of the 308.
    EXPECT_THAT(opened(),
                testing::UnorderedElementsAre("https://example.org/0", (folder.path() / "0.png").string()));
    EXPECT_THAT(warnings,
                testing::ElementsAre(HasSubstr("will not open the address 'https://example.org/1' so soon"),
                                     HasSubstr("will not hand to a viewer the picture '" +
                                               (folder.path() / "1.png").string() + "' so soon")));
}

// A folder within the data folder that is a link could lead anywhere. The data folder itself is the
// player's to place.
TEST_F(HandOff, NothingIsWrittenThroughALinkWithinTheDataFolder) {
    const fs::path elsewhere = folder.path() / "elsewhere";
    fs::create_directories(elsewhere);
    fs::create_directories(folder.path() / "data");
    // The data folder is reached through this link, which is allowed; the two links made next lie
    // inside it and are not.
    fs::create_directory_symlink(folder.path() / "data", folder.path() / "linked");
    for (const char* link : {"data/screenshots", "data/cache"})
        fs::create_directory_symlink(elsewhere, folder.path() / link);

    DesktopSystem writer(log, UserFolders::within(folder.path() / "linked"), toast);
    const fs::path data = folder.path() / "linked";
    EXPECT_TRUE(writer.writeFile(data / "screen.png", "png"));
    // The folder new does not exist yet and is made on the way.
    EXPECT_TRUE(writer.writeFile(data / "new/screen.png", "png"));
    EXPECT_FALSE(writer.writeFile(data / "screenshots/screen.png", "png"));
    EXPECT_FALSE(writer.writeFile(writer.cacheFolder() / "shared img.png", "png"));
    // The refusal must come before the write: nothing may have appeared behind the links.
    EXPECT_TRUE(fs::is_empty(elsewhere));
    // Read by the real path, to show that the file went through the outer link into the data
    // folder.
    EXPECT_EQ(readFile(folder.path() / "data/new/screen.png", 1 << 20).bytes, "png");
    EXPECT_THAT(warnings, testing::ElementsAre(
                              "cannot write " + (data / "screenshots/screen.png").string() + ": " +
                                  (data / "screenshots").string() + " is a link to " + elsewhere.string() +
                                  ", and only real folders within " + data.string() + " are written in",
                              HasSubstr((data / "cache").string() + " is a link to " + elsewhere.string())));
}

}  // namespace
}  // namespace gloam
