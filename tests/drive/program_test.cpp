// The real gloam-drive, as a shell sees it.
#include <fmt/format.h>
#include <sys/wait.h>

#include "engine/base/files.h"
#include "support/stage.h"

namespace gloam {
namespace {

using testing::AllOf;
using testing::HasSubstr;

// Each test gets a fresh folder that serves as the program's working directory, so the content,
// play and saves paths below are relative to it.
class Program : public testing::Test {
protected:
    // There is no game.yaml, and a script's start still opens Hall, the one scene here. Hall has a
    // main camera so that the program has something to look through.
    Program() {
        folder.write("content/scenes/Hall.yaml", R"(objects:
            - {name: Cam, components: {Camera: {main: true}}})");
    }

    // Runs the program through the shell, leaves what it wrote in out and err, and returns its
    // exit status. The environment text goes right before the program's path, so it may be
    // assignments or an env command with its options.
    int drive(const std::string& arguments, const std::string& environment = "") {
        // The program is looked for beside the running test binary, so both must be built into one
        // directory. /proc makes this a Linux test.
        const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("gloam-drive");
        const std::string line = fmt::format("cd '{}' && {} '{}' {} >out 2>err", folder.path().string(),
                                             environment, program.string(), arguments);
        // The shell truncates both files at each call, so out and err hold the latest run alone.
        const int status = std::system(line.c_str());
        out = readFile(folder.path() / "out", 64 << 20).bytes;
        err = readFile(folder.path() / "err", 64 << 20).bytes;
        // An end by a signal gives -1 here, or a status above 128 if the shell reports it; neither
        // can be mistaken for 0, 1 or 2.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Overwrites the same a.play at each call, while the rest of the folder, saved data included,
    // stays for the next run.
    int run(std::string_view script, const std::string& options = "", const std::string& environment = "") {
        folder.write("play/a.play", script);
        return drive("run play/a.play " + options, environment);
    }

    TemporaryFolder folder;
    std::string out, err;
};

TEST_F(Program, ExitStatusTellsPassFailureAndMisuseApart) {
    // Carriage returns at the line ends must not become part of a command. Joining out and err
    // also proves that nothing went to the other stream.
    EXPECT_EQ(run("start\r\nprint scene\r\n"), 0);
    EXPECT_EQ(out + err, "\"Hall\"\n");

    EXPECT_EQ(run("start\nexpect Cam:x == 1\nprint scene"), 1);
    EXPECT_EQ(out + err, "play/a.play:2: expect Cam:x == 1: found 0\n");

    // The bad third line is found before the first one runs, or the print would have left Hall in
    // out.
    EXPECT_EQ(run("start\nprint scene\njump"), 2);
    EXPECT_EQ(out, "");
    // In turn: no command, an unknown one, no script, a script that is not there, a folder as the
    // script, an unknown option and no content folder.
    for (const char* misuse : {"", "fly", "run", "run missing.play", "run play", "kinds --all", "check"}) {
        EXPECT_EQ(drive(misuse), 2) << misuse;
    }
    EXPECT_EQ(drive("--help"), 0);
}

TEST_F(Program, ALoggedErrorFailsARunAndAWarningOnlyAStrictOne) {
    folder.write("content/scenes/Warns.yaml", "objects: [{name: A, components: {ClipPlayer: {}}}]");
    // The missing clip is a warning, so the same script passes at first and fails once --strict is
    // given, with its second line named.
    const char* warns = "scene Warns\ncall A:ClipPlayer.play \"Missing\"";
    EXPECT_EQ(run(warns), 0) << err;
    EXPECT_EQ(run(warns, "--strict"), 1);
    EXPECT_THAT(err, HasSubstr("play/a.play:2:"));

    // A plain file stands where the data folder's parent should be, so nothing can be saved below
    // it. That is an error and fails the run without --strict.
    folder.write("file", "");
    EXPECT_EQ(run("pref a 1", "--data file/below"), 1);
}

TEST_F(Program, IncludesAreRelativeToTheirScriptAndMayNotLoop) {
    // Including one script twice is no loop, and c.play is looked for in play/steps, beside
    // b.play, not beside a.play.
    folder.write("play/steps/b.play", "include c.play\ninclude c.play");
    folder.write("play/steps/c.play", "print quit");
    EXPECT_EQ(run("include steps/b.play"), 0);
    EXPECT_EQ(out, "false\nfalse\n");

    folder.write("play/steps/c.play", "\ninclude ../a.play");
    EXPECT_EQ(run("include steps/b.play"), 2);
    EXPECT_THAT(err, HasSubstr("play/steps/c.play:2: ../a.play includes itself"));
}

TEST_F(Program, PreferencesOutliveARunOnlyInADataFolder) {
    EXPECT_EQ(run("pref lang \"fa\"", "--data saves"), 0);
    EXPECT_EQ(run("expect pref:lang == \"fa\"", "--data saves"), 0);
    // Without --data the value saved by the runs before is not seen.
    EXPECT_EQ(run("expect pref:lang == none"), 0);
}

TEST_F(Program, ASecondCopyOnTheSameDataFolderSavesNothingAndSaysSo) {
    Log quiet([](Log::Level, std::string_view) {});
    // This copy holds the folder until the test ends, so the runs below are all second copies.
    Preferences first(quiet, folder.path() / "saves");
    first.set("lang", "eng");
    ASSERT_TRUE(first.save());
    // The second copy still reads what was saved, and may set a preference for itself. Its
    // complaint is a warning, hence 0 here and 1 under --strict, even for an empty script.
    EXPECT_EQ(run("expect pref:lang == \"eng\"\npref lang \"fa\"", "--data saves"), 0) << err;
    EXPECT_THAT(err, HasSubstr("saves is in use by another copy of the game; this one will save nothing"));
    EXPECT_EQ(run("", "--data saves --strict"), 1);
    // The run that set fa has left the stored eng alone.
    EXPECT_EQ(Preferences(quiet, folder.path() / "saves").text("lang"), "eng");

    // Nor does it write a screenshot there, though it still shares a picture through the cache, which is no
    // copy's own.
    folder.write("content/scenes/Shots.yaml", R"(objects:
        - name: Cam
          components:
            Camera: {main: true}
            shot: {resWidth: 60, resHeight: 40}
            ShareScreenshot: {MainText: Hello, ThanksBtn: Thanks}
        - {name: Thanks, active: false})");
    // Takes away both display servers, so the run cannot depend on the desktop of whoever starts
    // the test.
    const std::string headless = "env -u DISPLAY -u WAYLAND_DISPLAY LSAN_OPTIONS=detect_leaks=0";
    // Thanks starts inactive, so finding it active shows that the share went through although the
    // screenshot was refused.
    EXPECT_EQ(run("scene Shots\ncall Cam:shot.TakeHiResShot\ncall Cam:ShareScreenshot.TakeAndShareShot\n"
                  "frames 2\nexpect Thanks:active == true",
                  "--data saves", headless),
              0)
        << err;
    EXPECT_THAT(err,
                HasSubstr("this copy of the game does not hold its data folder, so it writes no screenshot"));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "saves/screenshots"));
}

TEST_F(Program, CheckListsEveryErrorOnce) {
    EXPECT_EQ(drive("check content"), 0);

    // Two scenes use this template, yet its mistake must be listed once.
    folder.write("content/templates/shared.yaml", "name: A\ncomponents: {Camra: {}}");
    // No scene uses this one; check reads it all the same.
    folder.write("content/templates/unused.yaml", "name: A\npositon: [0, 0]");
    folder.write("content/scenes/A.yaml", "objects: [{use: templates/shared.yaml}]");
    folder.write("content/scenes/B.yaml", "objects: [{use: templates/shared.yaml}]");
    folder.write("content/skins/skin.yaml", "label: {fontSiz: 3}");
    folder.write("content/skins/style.yaml", "fontSiz: 3");
    folder.write("content/clips/a.yaml", "nonsense: 1");
    folder.write("content/animators/a.yaml", "nonsense: 1");
    // Ends after its first four bytes, so there is no line to name and the message has just the
    // path.
    folder.write("content/sounds/cut.wav", "RIFF");
    // A header alone, claiming a rate that no mixer plays.
    folder.write("content/sounds/fast.wav",
                 std::string("RIFF\x24\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\xff\xff\xff\x7f"
                             "\xff\xff\xff\x7f\x01\0\x08\0data\0\0\0\0",
                             44));
    EXPECT_EQ(drive("check content"), 1);
    // The header's rate bytes ff ff ff 7f, lowest first, make 2147483647. The length of 44 given
    // above keeps the string from ending at its first zero byte.
    for (const char* place : {"templates/shared.yaml:2:", "templates/unused.yaml:2:", "skins/skin.yaml:1:",
                              "skins/style.yaml:1:", "clips/a.yaml:1:", "animators/a.yaml:1:",
                              "sounds/cut.wav:", "sounds/fast.wav:1: the sound plays at 2147483647 Hz"}) {
        // The newline put before out lets the first line match too, so a place counts only at the
        // start of a line.
        EXPECT_THAT('\n' + out, HasSubstr(fmt::format("\n{}", place)));
    }
    // Eight places and eight lines: nothing is repeated and nothing else is reported.
    EXPECT_EQ(std::ranges::count(out, '\n'), 8) << out;
}

// Names and texts of content are shown with their control characters escaped, each within its line.
TEST_F(Program, WhatItWritesCannotForgeALineOrTakeTheTerminalOver) {
    // A raw string, so the program's YAML reader is what turns \e and \n into an escape character
    // and a line break. They must come back as the visible \x1b and \n.
    const std::string_view forged = R"(\e[2J\e[31mall saved\nerror: forged)";
    const std::string_view shown = R"(\x1b[2J\x1b[31mall saved\nerror: forged)";
    folder.write("content/game.yaml", fmt::format("start: \"{}\"", forged));
    EXPECT_EQ(drive("check content"), 1);
    EXPECT_EQ(out, fmt::format("game.yaml:1: there is no scene '{}'\n", shown));

    folder.write("content/game.yaml", "start: Hall");
    // The doubled braces are for fmt and come out single.
    folder.write("content/scenes/Hall.yaml", fmt::format(R"(objects:
        - {{name: Cam, components: {{Camera: {{main: true}}}}}}
        - {{name: Label, components: {{UiText: {{text: "{}"}}}}}})",
                                                         forged));
    // Printed values and failure messages take different ways out, one to each stream, so both are
    // checked.
    EXPECT_EQ(run("start\nprint Label:UiText.text\nexpect Label:UiText.text == \"\""), 1);
    EXPECT_EQ(out, fmt::format("\"{}\"\n", shown));
    EXPECT_EQ(err, fmt::format("play/a.play:3: expect Label:UiText.text == \"\": found \"{}\"\n", shown));
}

TEST_F(Program, CheckShowsAScreenfulOfEachFileAndCountsTheRest) {
    // Gives f0 to f44. The first 40 are shown, up to f39, and the other 5 are counted.
    std::vector<std::string> fields;
    for (int n = 0; n < 45; ++n) fields.push_back(fmt::format("f{}: 0", n));
    folder.write("content/templates/shared.yaml",
                 fmt::format("components: {{Camera: {{{}}}}}", fmt::join(fields, ", ")));
    folder.write("content/scenes/A.yaml",
                 "objects: [{use: templates/shared.yaml}, {components: {Camra: {}}}]");
    folder.write("content/scenes/B.yaml", "objects: [{use: templates/shared.yaml}]");
    EXPECT_EQ(drive("check content"), 1);
    EXPECT_THAT(out, HasSubstr("\ntemplates/shared.yaml:1: Camera has no field 'f39'\n"
                               "templates/shared.yaml: ... and 5 more errors\n"));
    EXPECT_THAT(out, HasSubstr("scenes/A.yaml:1: there is no component kind 'Camra'"));
    // 40 errors and the count for shared.yaml, and one line for scenes/A.yaml, whose own mistake
    // is not crowded out.
    EXPECT_EQ(std::ranges::count(out, '\n'), 42) << out;
}

TEST_F(Program, DrawsAndTakesScreenshotsWithNoDisplay) {
    // The graphics driver leaks as it starts.
    const std::string headless = "env -u DISPLAY -u WAYLAND_DISPLAY LSAN_OPTIONS=detect_leaks=0";
    EXPECT_EQ(run("screen 320 200\nstart\nframes 2\nscreenshot shots/hall.png", "--draw", headless), 0)
        << err;
    const std::string png = readFile(folder.path() / "shots/hall.png", 64 << 20).bytes;
    // In a PNG, 8 bytes of signature and 8 of chunk header come before the width and height, which
    // end at byte 24.
    ASSERT_GE(png.size(), 24u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    // Both are big-endian: 0x0140 is 320 and 0xc8 is 200.
    EXPECT_EQ(png.substr(16, 8), std::string_view("\0\0\x01\x40\0\0\0\xc8", 8)) << "320 by 200";
}

TEST_F(Program, KindsListsFieldsWithTheirDefaultsAndMethods) {
    EXPECT_EQ(drive("kinds"), 0);
    EXPECT_THAT(out, AllOf(HasSubstr("\nCamera\nCamera.main=false\nCamera.size=5\n"),
                           HasSubstr("\nTextMesh.text=\"\"\n"), HasSubstr("\nAudioSource.play()\n")));
}

}  // namespace
}  // namespace gloam
