/*
 * Tests the script language that the other tests are written in: values and comparisons, error
 * messages, input, timing, places on screen and script files. The Language fixture is both a gtest
 * fixture and a Stage, and its scene includes a Witness that counts frames and logs input, so a
 * test can compare what a script asked for with what a component saw. Parse errors appear as
 * ScriptError before anything runs, and failures during a run as Failure. Time is counted in
 * frames, 60 to the second.
 */
#include <sstream>

#include "drive/runner.h"
#include "support/special_files.h"
#include "support/stage.h"

namespace gloam {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::ThrowsMessage;

GLOAM_ENUM(Mood, Calm, Cross)

// Shows a script what it did.
class Witness : public Component {
public:
    float share = 0.3f;
    std::string note = "a \"#\"\n";
    Mood mood = Mood::Cross;
    std::vector<int> marks;
    int frames = 0;
    int presses = 0;
    GLOAM_FIELDS(share, note, mood, marks, frames, presses)
    GLOAM_METHODS(mark, leave)

    void onFrame() override {
        // The mark first appears on the fifth frame, so a script can wait for an element that does
        // not exist yet.
        if (++frames == 5) marks.push_back(5);
        if (input().pressed()) ++presses;
        if (input().pressed(Key::Escape)) seen += "v";
        if (input().released(Key::Escape)) seen += "^";
        for (const Touch& touch : input().touches())
            seen += fmt::format("{}{}", "BMSE"[int(touch.phase)], touch.finger);
        // The bar closes the frame even if nothing happened, so the log counts frames as well as
        // events.
        seen += '|';
    }
    void mark(int number) { marks.push_back(number); }
    void leave() { world().quit(); }

    std::string seen;
};

class Language : public testing::Test, public Stage {
protected:
    Language() {
        // Witness has to be registered before load, which looks up component kinds by name.
        kinds.add<Witness>();
        load(R"(
            - {name: Cam, components: {Camera: {main: true, size: 2.4}}}
            - {name: W, components: {Witness: {}}}
            - {name: Old door, position: [1, 0], children: [{name: 01.Knob-a, position: [0, 1]}]}
            - {name: Box, position: [1, 0], components: {BoxCollider: {offset: [1, -1]}}}
            - {name: Twin, active: false}
            - {name: Twin, position: [2, 0]}
            - {name: Hidden, active: false}
            - {name: Far, position: [50, 0]}
            - {name: FarCam, active: false, position: [50, 1], components: {Camera: {size: 2.4, depth: 1}}})");
    }

    template <class Error>
    void expectRefused(std::initializer_list<std::pair<const char*, const char*>> cases) {
        // The cases share one world, so each script runs on whatever the earlier ones left behind.
        for (const auto& each : cases) {
            EXPECT_THAT([&] { play(each.first); }, ThrowsMessage<Error>(HasSubstr(each.second)))
                << each.first;
        }
    }

    Witness& witness() { return get<Witness>("W"); }
};

TEST_F(Language, ReadsAndComparesValues) {
    // share is a float, and 0.3f is not exactly the double 0.3, so equality has to hold at float
    // precision. An inactive Twin comes first in the scene, yet the name finds the active one at x
    // 2; Hidden, with no active namesake, is still found. An empty list such as marks is a value
    // and so differs from none.
    play(R"(
        expect scene == "Test"  # a comment
        expect screen.width == 800
        expect W:Witness.share == 0.3
        expect W:Witness.share == 0.2 +- 0.1
        expect W:Witness.share != 0.31
        expect W:Witness.share < 0.31
        expect W:Witness.note == "a \"#\"\n"
        expect W:Witness.note contains "#"
        expect W:Witness.note lacks "b"
        expect W:Witness.mood == "Cross"
        expect W:Witness.marks != none
        expect "Old door/01.Knob-a":x == 1
        expect 01.Knob-a:y > 0.5
        expect Twin:x == 2
        expect Hidden:active == false
        expect Nobody:exists == false
        expect pref:lang == none
        expect played:walk == 0)");
}

TEST_F(Language, AFailureGivesTheLineAndWhatWasFound) {
    // A missing object fails even with !=, so a misspelt name cannot pass by accident; only exists
    // accepts it. The 800 by 480 screen and camera size 2.4 show 4 units to either side, which
    // puts 4.1 just outside. Line numbers count the empty first line, and comments are left out of
    // the message.
    expectRefused<drive::Failure>({
        {"\nexpect W:Witness.share > 0.3 # no", "script:2: expect W:Witness.share > 0.3: found 0.3"},
        {"repeat 2\nexpect scene == 1\nend", "script:2: expect scene == 1: found \"Test\""},
        {"expect W:Witness.share == 0.5 +- 0.1", "found 0.3"},
        {"expect Nobody:x != 1", "there is no object 'Nobody'"},
        {"print W:Witness.shar", "did you mean 'share'"},
        {"while Nobody:x == 1 within 1\nend", "there is no object 'Nobody'"},
        {"while W:active == true within 0.1\nend", "script:1: while W:active == true within 0.1: found true"},
        {"tap Hidden", "not active"},
        {"tap Far", "off screen"},
        {"tap world 4.1 0", "off screen"},
        {"press gui 10 -1", "off screen"},
        {"set W:Witness.share \"x\"", "expected a number"},
        {"call W:Witness.mark 1.5", "cannot take 1.5"},
        {"screenshot nothing.png", "cannot be drawn"},
        {"scene Nowhere", "refused"},
    });
    // The refused scene is the single case here that also logs an error.
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("Nowhere")));
}

TEST_F(Language, AMalformedScriptIsRefusedBeforeItRuns) {
    expectRefused<drive::ScriptError>({
        {"frames 1\ntpa W", "script:2: there is no command 'tpa'"},
        {"frames 1.5", "not '1.5'"},
        {"wait -1", "not '-1'"},
        {"tilt 0 1e99 0", "not '1e99'"},
        {"start now", "not 'now'"},
        {"key Nothing", "expected a key"},
        {"expect scene == Test", "double quotes"},
        {"expect scene == \"Test", "not closed"},
        {"expect scene <= 1", "not '<='"},
        {"expect scene contains 1", "double quotes"},
        {"until quit == true", "expected 'within'"},
        {"set scene \"A\"", "can be set"},
        {"\nrepeat 2\nframes 1", "script:2: this block has no 'end'"},
        {"end", "closes nothing"},
    });
    // The one frame comes from loading. A valid frames 1 ahead of the bad line has not run, which
    // shows that the whole script is parsed first.
    EXPECT_EQ(witness().frames, 1);
}

TEST_F(Language, InputTakesTheFramesItShould) {
    // Drops the frame logged during loading.
    witness().seen.clear();
    play(R"(
        tap W
        key Escape
        release
        move W finger 3
        press W
        press Box finger 1
        move Box
        release finger 1
        release
        tilt -0.5 0 1)");
    // A tap and a key take two frames each, a press, move or release one, and tilt none. Releasing
    // or moving a finger that is not down still uses its frame, which gives the two empty entries
    // after the key. While one finger acts, the other reports as stationary.
    EXPECT_EQ(witness().seen, "B0|E0|v|^|||B0|S0B1|M0S1|S0E1|E0|");
    EXPECT_EQ(world().input().acceleration, Vec3(-0.5f, 0, 1));
}

TEST_F(Language, PlacesAreWhereAPlayerSeesThem) {
    // One world unit is 100 pixels here and the camera's centre is pixel 400 240, so the Box, at 1
    // 0 with its collider offset by 1 -1, is tapped at 600 140. FarCam stays on once activated and
    // so comes late. Gui places are in 800 by 480 units from the top left: on a 1600 by 720
    // screen, 100 80 becomes x 200 and y 720 - 120 = 600.
    const std::pair<const char*, Vec2> cases[] = {
        {"tap \"Old door\"", {500, 240}},
        {"tap Box", {600, 140}},
        {"tap world -1 2", {300, 440}},
        {"set FarCam:active true\ntap Far", {400, 140}},
        {"screen 1600 720\ntap gui 100 80", {200, 600}},
    };
    for (const auto& [script, pixel] : cases) {
        play(script);
        EXPECT_LT(glm::distance(world().input().pointer(), pixel), 0.01f) << script;
    }

    play("screen 800 480");
    for (int i = 0; i < 480; ++i) {
        // Whole gui units must map to whole pixels without rounding error, hence the exact
        // comparison; y is flipped, so 0 gives 480.
        play(fmt::format("tap gui {0} {0}", i));
        ASSERT_EQ(world().input().pointer(), Vec2(i, 480 - i));
    }
}

TEST_F(Language, WaitsAndLoopsStopOnTheRightFrame) {
    // A condition that already holds costs no frame, even within 0. From frame 5, 0.5 s allows
    // exactly the 30 frames up to 35. Six waits of 30 frames lead to 215 and three taps of two
    // frames to 221. Once the game has quit, frames 10 passes without moving the count.
    play(R"(
        until W:Witness.frames == 1 within 0
        until W:Witness.marks[0] == 5 within 1
        expect W:Witness.frames == 5
        until W:Witness.frames == 35 within 0.5
        repeat 2
            repeat 3
                wait 0.5
            end
        end
        expect W:Witness.frames == 215
        while W:Witness.presses < 3 within 1
            tap W
        end
        expect W:Witness.frames == 221
        expect quit == false
        call W:Witness.leave
        frames 10
        expect quit == true
        expect W:Witness.frames == 221)");
    // After quitting, a wait that can no longer be met fails at once.
    expectRefused<drive::Failure>({{"until W:Witness.frames == 222 within 9", "the game has quit"}});
}

TEST_F(Language, SetsCallsAndPrints) {
    std::ostringstream out;
    drive::Runner(world(), machine, out)
        .play(drive::parseScript(R"(
        pref whole 2
        pref fraction 2.0
        pref text "2"
        set timescale 0.5
        set W:Witness.mood "Calm"
        call W:Witness.mark 7
        print pref:text
        print timescale
        print W:Witness.mood
        print W:Witness.marks
        print W:Witness.note)",
                                 "script"));
    // Strings are printed as a script would write them, with quotes and escapes, so the text "2"
    // cannot be mistaken for the number.
    EXPECT_EQ(out.str(), "\"2\"\n0.5\n\"Calm\"\n[7]\n\"a \\\"#\\\"\\n\"\n");
    // The way a number is written decides its stored type: 2 is kept as an int and 2.0 as a float.
    EXPECT_EQ(*preferences.find("whole"), Preferences::Stored(2));
    EXPECT_EQ(*preferences.find("fraction"), Preferences::Stored(2.0f));
}

class Wanderer : public Component {
public:
    // x depends on the random numbers and y on the input, so the final position reflects both the
    // seed and the script.
    void onFrame() override { object().move(random().spread(frameTime()), input().held() ? 0.1f : 0); }
};

TEST(Driver, TheSameSeedAndScriptGiveTheSameRun) {
    // Each run gets a Stage of its own, so nothing carries over, and the seed is set before start.
    // Positions are compared exactly: any difference between two runs with the same seed is a
    // failure.
    const auto run = [](int seed) {
        Stage stage;
        stage.kinds.add<Wanderer>();
        stage.writeScene("A", "[{name: W, components: {Wanderer: {}}}]");
        stage.play(fmt::format("seed {}\nstart\nrepeat 20\ntap gui 1 1\nwait 0.1\nend", seed));
        return stage.object("W").position();
    };
    EXPECT_EQ(run(7), run(7));
    EXPECT_NE(run(7), run(8));
}

TEST(ScriptFiles, APipeAFolderOrAFileTooLargeIsRefusedWithItsName) {
    const TemporaryFolder folder;
    const auto file = [&](const char* name) { return folder.path() / name; };
    makePipe(file("pipe.play"));
    // Three gigabytes is beyond 32 bits, so the size in the message shows that it is not cut
    // short. A sparse file hardly uses disk space, but not every file system can make one, and the
    // result decides whether that check runs.
    const bool sparse = makeSparse(file("huge.play"), 3ull << 30);
    const auto refusal = [&](const std::filesystem::path& script) {
        // Opening a pipe that has no writer would block, so the load runs under a guard against
        // waiting.
        return withoutWaiting({file("pipe.play")}, [&] {
            try {
                drive::loadScript(script);
            } catch (const drive::ScriptError& error) {
                return std::string(error.what());
            }
            // Reached when nothing was thrown; the word matches none of the expected messages, so
            // an accepted script fails the check.
            return std::string("read");
        });
    };
    EXPECT_EQ(refusal(file("pipe.play")), file("pipe.play").string() + ": is not a plain file");
    EXPECT_EQ(refusal(folder.path()), folder.path().string() + ": is not a plain file");
    EXPECT_THAT(refusal(file("none.play")),
                EndsWith("none.play: cannot be read (No such file or directory)"));
    if (sparse) {
        EXPECT_EQ(refusal(file("huge.play")),
                  file("huge.play").string() + ": is 3221225472 bytes, and a script may be at most 1 MB");
    }

    // An included path is taken relative to the folder of the script that names it. The message
    // gives both the including line, here 2, and the full path of the file refused.
    folder.write("a.play", "frames 1\ninclude pipe.play");
    EXPECT_EQ(refusal(file("a.play")), fmt::format("{}:2: {} is not a plain file", file("a.play").string(),
                                                   file("pipe.play").string()));
}

}  // namespace
}  // namespace gloam
