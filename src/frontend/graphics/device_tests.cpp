/*
 * Measures the frame rate at the High preset and turns the result into a choice of preset. The
 * routine measure() writes finalFPS after two seconds, and onGui looks at it through measured() to
 * tell waiting from choosing. A choice goes to GraphicPreset::choose and then to Button(), which
 * waits in save() and loads the next scene. While saving, finalFPS is -1 again, which brings the
 * waiting branch back, now with the saving text. CheckFPS stands apart and follows the running
 * rate.
 */
#include "frontend/graphics/device_tests.h"

#include "core/idioms/virtual_screen.h"
#include "frontend/idioms/navigation.h"

namespace gloam {
namespace {

using GraphicPreset::Level;

// One button of the column. The rows run from the bottom up: with ResY at 100, Low stands at 300,
// Mid at 250 and High at 200.
struct PresetButton {
    Level level;
    float top;        // below ResY
    float adviceTop;  // of the recommendation's rectangle, which is as large as the screen
    const char* persian;
    const char* english;
};

constexpr PresetButton kPresetButtons[] = {
    {Level::Low, 200, 57.6f, "گرافیک پایین", "LOW GRAPHIC"},
    {Level::Mid, 150, 6.18f, "گرافیک متوسط", "MID GRAPHIC"},
    {Level::High, 100, -41.5f, "گرافیک بالا", "HIGH GRAPHIC"},
};

constexpr Color kRecommendedColor{0.95f, 0.1f, 0.2f, 0.95f};
constexpr Color kOfferedColor{0.6f, 0.6f, 0.6f, 0.86f};
constexpr Color kBarredColor = Color::black(0.3f);

}  // namespace

Routine DeviceTest::measure() {
    // Stored first, before the next call applies a resolution.
    GraphicPreset::storeNativeSize(world());
    GraphicPreset::applyResolution(world(), Level::High);
    GraphicPreset::store(preferences(), Level::High);
    finalFPS = -1;
    // Gives the smoothed rate time to settle. After 60 frames the meter's starting zero still
    // weighs 0.9 to the power of 60, less than 0.2 percent.
    co_await seconds(2);
    finalFPS = FPS;
}

void DeviceTest::onFrame() {
    meter_.sample(frameTime());
    FPS = static_cast<float>(meter_.rate());
}

void DeviceTest::showSaving() {
    finalFPS = -1;
    SaveChange = true;
}

Routine DeviceTest::save(float savingTime) {
    co_await seconds(0.5f);
    // Comes after the first half second because it makes measured() false and so takes the result
    // off the screen. The whole wait is 1.5 seconds for ResolutionChanger, which passes 1, and 2.5
    // for ResolutionChooser, which passes 2.
    showSaving();
    co_await seconds(savingTime);
}

void ResolutionChanger::onGui(Gui& gui) {
    VirtualScreen::use(gui, kDepth);
    const Tongue tongue = EnglishForChineseRule(preferences());
    if (tongue == Tongue::None) return;
    const bool persian = tongue == Tongue::Persian;
    measured() ? drawChoices(gui, persian) : drawWaiting(gui, persian);
}

Routine ResolutionChanger::Button() {
    co_await save(1);
    loadScene(LevelToLoad);
}

// None exactly on a boundary.
std::optional<Level> ResolutionChanger::recommendation() const {
    // The meter gives whole numbers, so exactly 25 or 50 does occur, and then no button is marked.
    // Otherwise 24 gives Low, 26 and 49 give Mid, and 51 gives High.
    if (finalFPS == kSlow || finalFPS == kFast) return std::nullopt;
    return finalFPS < kSlow ? Level::Low : finalFPS < kFast ? Level::Mid : Level::High;
}

void ResolutionChanger::drawWaiting(Gui& gui, bool persian) const {
    if (persian) {
        gui.label(VirtualScreen::kWhole,
                  displayed(Tongue::Persian, SaveChange ? "در حال ذخیره" : "کمی صبر کنید"),
                  SaveChange ? FPSStyle : TextStyle);
    } else {
        gui.label(VirtualScreen::kWhole, SaveChange ? "Saving. . ." : "Please wait. . .",
                  SaveChange ? EngFPSStyle : EngTextStyle);
    }
}

void ResolutionChanger::drawChoices(Gui& gui, bool persian) {
    for (const PresetButton& button : kPresetButtons) {
        const bool recommended = recommendation() == button.level;
        // In Persian, High can be chosen only when it is recommended. At 40 it is barred, and also
        // at exactly 50, where there is no recommendation.
        const bool barred = persian && button.level == Level::High && !recommended;

        Style style = gui.skin().button;
        style.font = persian ? FarsiFont : EnglishFont;
        style.fontSize = persian ? (recommended ? 24 : 23) : (recommended ? 20 : 18);
        style.color = recommended ? kRecommendedColor : barred ? kBarredColor : kOfferedColor;
        if (barred) style.hoverColor = kBarredColor;

        if (recommended) {
            gui.label({TextX, button.adviceTop, VirtualScreen::kWidth, VirtualScreen::kHeight},
                      persian ? Text1 : Text1Eng, persian ? TextStyle : EngTextStyle);
        }
        const std::string caption = persian ? displayed(Tongue::Persian, button.persian) : button.english;
        // The button is called before barred is tested, so a barred one is still drawn but its
        // press does nothing.
        if (gui.button({ResX, ResY + button.top, 200, 44}, caption, style) && !barred) {
            GraphicPreset::choose(object(), button.level);
            start(Button());
        }
    }
}

void ResolutionChooser::onGui(Gui& gui) {
    VirtualScreen::use(gui, kDepth);
    const Tongue tongue = EnglishForChineseRule(preferences());
    // Without a language the choice is held back too, not just the text.
    if (tongue == Tongue::None) return;
    if (measured()) {
        // Here the boundaries count, since a preset must come out: 25 gives Low and 50 gives High.
        GraphicPreset::choose(object(), finalFPS <= kSlow  ? Level::Low
                                        : finalFPS < kFast ? Level::Mid
                                                           : Level::High);
        start(Button());
    } else if (tongue == Tongue::English) {
        gui.label({0, TextY, VirtualScreen::kWidth, TextBgY},
                  SaveChange ? "GRAPHICS SETTINGS SAVED" : "TESTING THE PERFORMANCE OF THE DEVICE",
                  EngTextStyle);
    }
}

void ResolutionChooser::SetResolutionLow() {
    GraphicPreset::choose(object(), Level::Low);
    showSaving();
    loadByLanguage(*this, LevelToLoad, LevelToLoadEn);
}

Routine ResolutionChooser::Button() {
    co_await save(2);
    loadByLanguage(*this, LevelToLoad, LevelToLoadEn);
}

Routine CheckFPS::watch() {
    constexpr float kTooSlow = 16;
    while (true) {
        // Reads the running FPS, not the final result, so the button can come and go. At exactly
        // 16 it is hidden.
        const auto show = FpsObj->get<ResolutionChanger>()->FPS > kTooSlow ? enable : disable;
        show(get<Renderer>());
        show(get<BoxCollider>());
        show(Bg->get<Sprite>());
        co_await seconds(1);
    }
}

}  // namespace gloam
