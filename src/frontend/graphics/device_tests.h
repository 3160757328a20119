#pragma once

#include "core/idioms/graphic_preset.h"
#include "frontend/idioms/frame_rate_meter.h"

namespace gloam {

// On a camera: draws at the display's full size for two seconds and measures the frame rate, so that a
// graphics preset can be chosen to suit it.
class DeviceTest : public Component {
public:
    float FPS = 0;
    float finalFPS = 0;  // the result; -1 while measuring or saving
    Style EngTextStyle;
    std::string LevelToLoad;
    GLOAM_FIELDS(FPS, finalFPS, EngTextStyle, LevelToLoad)

    void onCreate() override { start(measure()); }
    void onFrame() override;

protected:
    // The frame rates that divide Low from Mid and Mid from High
    static constexpr float kSlow = 25, kFast = 50;
    static constexpr int kDepth = -999;

    bool measured() const { return finalFPS >= 0; }
    void showSaving();
    // Leaves the result up for half a second, then says for that long that it is being saved.
    Routine save(float savingTime);

    bool SaveChange = false;  // a choice is being saved

private:
    Routine measure();

    FrameRateMeter meter_;
};

// The device test that recommends a preset and lets the player choose.
class ResolutionChanger final : public DeviceTest {
public:
    Font FarsiFont, EnglishFont;  // of the buttons
    Style TextStyle;
    Style FPSStyle, EngFPSStyle;  // of the saving text
    std::string Text1, Text1Eng;  // beside the recommended button; drawn as they are, without shaping
    float TextX = 0;
    float ResX = 0, ResY = 0;  // the column of buttons
    GLOAM_MORE_FIELDS(DeviceTest, FarsiFont, EnglishFont, TextStyle, FPSStyle, EngFPSStyle, Text1, Text1Eng,
                      TextX, ResX, ResY)
    GLOAM_METHODS(Button)

    void onGui(Gui& gui) override;

    Routine Button();  // what follows a choice

private:
    std::optional<GraphicPreset::Level> recommendation() const;
    void drawWaiting(Gui& gui, bool persian) const;
    void drawChoices(Gui& gui, bool persian);
};

// The device test that chooses by itself.
class ResolutionChooser final : public DeviceTest {
public:
    float TextY = 0, TextBgY = 0;  // the top and the height of its English text
    std::string LevelToLoadEn;     // for every language but Persian
    GLOAM_MORE_FIELDS(DeviceTest, TextY, TextBgY, LevelToLoadEn)
    GLOAM_METHODS(SetResolutionLow, Button)

    void onGui(Gui& gui) override;

    void SetResolutionLow();  // skips the test
    Routine Button();         // what follows a choice
};

// A text button and its background, which are there only while the device test runs fast enough.
class CheckFPS final : public Component {
public:
    Ref<Object> FpsObj;  // carries the ResolutionChanger
    Ref<Object> Bg;
    GLOAM_FIELDS(FpsObj, Bg)

    void onCreate() override { start(watch()); }

private:
    Routine watch();
};

}  // namespace gloam
