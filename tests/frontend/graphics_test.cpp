/*
 * Checks the graphics presets, the scenes that measure the device's speed to choose one, and the
 * displays of rate and resolution. A test sets the machine's size and the preferences, loads a
 * small scene, and then either runs a script or steps the world at a chosen frame rate. Results
 * are read from the stored preferences, the screen's size, the text drawn and the scene reached.
 * Sizes below the native one are two thirds of it: 1280 by 720 becomes 853 by 480, and 800 by 480
 * becomes 533 wide.
 */
#include "support/stage.h"

namespace gloam {
namespace {

// Steps the world directly with frames of equal length, so the measured rate does not depend on
// how fast the test itself runs. A part of a frame at the end counts as a whole one: 3.5 seconds
// at 15 frames a second is 52.5, so 53 frames run.
void runAt(Stage& stage, int framesPerSecond, float seconds) {
    const auto rate = static_cast<float>(framesPerSecond);
    for (float frame = 0; frame < seconds * rate; ++frame) stage.world().frame(1 / rate);
}

// The size, the language and both target scenes are set before the load, so that the components
// find them when they start. The test text goes inside the braces of the components, as YAML
// without outer braces of its own.
void loadDeviceTest(Stage& stage, std::string_view test, const char* language) {
    stage.machine.size = {1280, 720};
    stage.preferences.set("lang", language);
    stage.writeScene("Fa");
    stage.writeScene("En");
    stage.load(fmt::format("\n- {{name: Cam, components: {{Vignette: {{}}, {}}}}}", test));
}

TEST(Presets, EveryPassOfTheFirstSceneStartsFromTheNativeSize) {
    Stage stage;
    stage.machine.size = {1280, 720};
    stage.writeScene("First", R"(
        - {name: A, components: {FirstSceneCodes: {Farsi: true, English: true, LevelToGoEn: Measure}}})");
    stage.writeScene("Measure", "\n- {name: Cam, components: {ResolutionChooser: {}}}");
    stage.writeScene("Stay", "\n- {name: A, components: {FirstSceneCodes: {}}}");
    // The second pass through Stay begins when the screen is already 853 wide. If the native size
    // were taken from the current screen, ResW would turn to 853 and the screen would shrink
    // again; it must stay 1280. The way through First then ends in Measure with the native size
    // and High restored.
    stage.play(R"(
        repeat 2
            scene Stay
            expect screen.width == 853
            expect screen.height == 480
            expect pref:ResW == 1280
            expect pref:Graphic == "Low"
            expect pref:fx == "off"
        end
        scene First
        expect scene == "Measure"
        expect screen.width == 1280
        expect pref:ResH == 720
        expect pref:Graphic == "High"
    )");
}

TEST(Presets, DisableEffectsWaitsForLow) {
    Stage stage;
    stage.preferences.set("Graphic", "Mid");
    stage.load("\n- {name: Cam, components: {Grain: {}, DisableEffects: {}}}");
    // The preset is Mid at the load, so the grain is still on at first. Changing the preference
    // while the scene runs must be noticed within three frames.
    stage.play(R"(
        expect Cam:Grain.enabled == true
        pref Graphic "Low"
        frames 3
        expect Cam:Grain.enabled == false
        expect screen.width == 533
    )");
}

TEST(Presets, AResolutionIsFullScreenEvenAtTheSizeItHadBefore) {
    Stage stage;
    stage.preferences.set("Graphic", "Low");
    stage.preferences.set("ResW", 800.0f);
    stage.preferences.set("ResH", 480.0f);
    stage.writeScene("Windowed", "\n- {name: Cam, components: {DisableFullScreen: {}, DisableEffects: {}}}");
    stage.load("\n- {name: Cam, components: {DisableEffects: {}}}");
    // Both scenes ask for a width of 533. The second scene leaves full screen in between, so the
    // last request shows that setting a resolution asks for full screen again although the size
    // has not changed.
    stage.play("frames 2\nscene Windowed\nframes 2\nexpect screen.width == 533");
    EXPECT_THAT(stage.machine.requests,
                testing::ElementsAre("fullScreen on", "fullScreen off", "fullScreen on"));
}

TEST(DeviceTest, TheChooserStoresThePresetForTheRate) {
    // The rates sit on both sides of each threshold: 25 is still Low, 26 to 49 is Mid and 50 is
    // High. High alone keeps the full 1280, while Mid and Low both give 853, and the vignette is
    // switched off for Low alone.
    for (const auto& [rate, preset] : {std::pair{25, "Low"}, {26, "Mid"}, {49, "Mid"}, {50, "High"}}) {
        SCOPED_TRACE(rate);
        Stage stage;
        loadDeviceTest(stage, "ResolutionChooser: {LevelToLoad: Fa, LevelToLoadEn: En}", "ch");
        stage.play(R"(expect drawn contains "TESTING")");
        // After 4.2 seconds the preset is stored but the scene has not been left, so the closing
        // message can still be seen. The language is Chinese, which goes to the level for English.
        runAt(stage, rate, 4.2f);
        EXPECT_EQ(stage.preferences.text("Graphic"), preset);
        EXPECT_EQ(stage.world().screen().width(), rate == 50 ? 1280 : 853);
        EXPECT_EQ(stage.get<Vignette>("Cam").enabled(), rate != 25);
        stage.play("expect drawn contains \"SAVED\"\nuntil scene == \"En\" within 0.5");
    }
}

TEST(DeviceTest, TheChangerRecommendsAndInPersianBarsHigh) {
    struct Case {
        const char* language;
        int rate;
        bool recommends, highActs;
    };
    // In Persian, High acts at 60 but not at 50 or 40, and a recommendation appears at 60 and 40
    // but not at 50. In English, High acts even at 25 and nothing is recommended.
    for (const Case& test : {Case{"fa", 60, true, true}, Case{"fa", 40, true, false},
                             Case{"fa", 50, false, false}, Case{"eng", 25, false, true}}) {
        SCOPED_TRACE(test.rate);
        Stage stage;
        // Both languages get the same text, so the search below finds a recommendation whichever
        // of the two is drawn.
        loadDeviceTest(stage, "ResolutionChanger: {Text1: best, Text1Eng: best, LevelToLoad: Fa}",
                       test.language);
        runAt(stage, test.rate, 2.2f);
        EXPECT_EQ(stage.world().drawList().allText().find("best") != std::string::npos, test.recommends);
        // The tap is on High. The scene changes to Fa within the wait if the button acts, and
        // stays as it was if it is barred.
        stage.play("tap gui 100 120\nwait 1.6");
        EXPECT_EQ(stage.world().sceneName() == "Fa", test.highActs);
    }
}

TEST(FrameRate, FramesThatTakeNoTimeAreNotSampled) {
    Stage stage;
    stage.load(R"(
        - {name: R, components: {UiText: {}, ResolutionUIText: {ResText: R, ShowRes: true}, fpsCounter: {}}})");
    // At timescale 0 a frame has no length and so no rate that could be worked out. The second
    // spent there must leave the reading of 60 as it was, and sampling must carry on once time
    // runs again.
    stage.play(R"(
        expect drawn contains "0.0 FPS"
        wait 2.2
        set timescale 0
        wait 1
        expect drawn contains "800 x 480 FPS: 60"
        set timescale 1
        wait 0.4
        expect drawn contains "60.0 FPS"
    )");
}

TEST(Diagnostics, ASliderDividesTheFirstSizeUnlessItIsNotAboveZero) {
    Stage stage;
    stage.load(R"(
        - {name: R, components: {UiText: {}, UiSlider: {value: 2}, Resolution: {TextObject: R, SliderObject: R}}})");
    // 800 by 480 divided by 2 is 400 by 240. Dividing the current size instead would give 200 by
    // 120 on the second call. A slider at 0 cannot divide, so the third call leaves the size
    // alone.
    stage.play(R"(
        call R:Resolution.ResChanger
        call R:Resolution.ResChanger
        set R:UiSlider.value 0
        call R:Resolution.ResChanger
        frames 1
        expect drawn contains "Resolution : 400 x 240"
    )");
}

TEST(DeviceTest, AButtonIsThereOnlyAboveSixteenFramesASecond) {
    for (const auto& [rate, shown] : {std::pair{15, "false"}, {18, "true"}}) {
        Stage stage;
        stage.load(R"(
            - {name: Meter, components: {ResolutionChanger: {}}}
            - {name: Plate, components: {Sprite: {}}}
            - {name: Go, components: {TextMesh: {}, BoxCollider: {}, CheckFPS: {FpsObj: Meter, Bg: Plate}}})");
        // The rate comes from the ResolutionChanger on Meter, which needs some seconds to measure
        // it. The text, the collider and the background plate must agree, or a hidden button could
        // still be pressed.
        runAt(stage, rate, 3.5f);
        for (const char* part : {"Go:TextMesh", "Go:BoxCollider", "Plate:Sprite"}) {
            stage.play(fmt::format("expect {}.enabled == {}", part, shown));
        }
    }
}

TEST(Presets, TheTogglesOnlyLog) {
    Stage stage;
    stage.load("[{name: A, components: {GraphicToggle: {}}}]");
    // No preference is stored, so Graphic still reads as none after the three calls.
    stage.play(R"(
        call A:GraphicToggle.Low
        call A:GraphicToggle.Mid
        call A:GraphicToggle.High
        expect pref:Graphic == none
    )");
    EXPECT_THAT(stage.infos, testing::ElementsAre("low", "Mid", "high"));
}

TEST(DeviceTest, CanBeSkippedForLow) {
    Stage stage;
    loadDeviceTest(stage, "ResolutionChooser: {LevelToLoad: Fa, LevelToLoadEn: En}", "fa");
    // One frame is enough here, where the measurement takes over four seconds. Persian goes to
    // LevelToLoad.
    stage.play(R"(
        call Cam:ResolutionChooser.SetResolutionLow
        frames 1
        expect pref:Graphic == "Low"
        expect screen.width == 853
        expect scene == "Fa"
    )");
}

}  // namespace
}  // namespace gloam
