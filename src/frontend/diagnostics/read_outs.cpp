/*
 * Puts the frame rate and the screen's size on the screen. In fpsCounter, onFrame gathers rates,
 * publish turns them into text and colour once an interval and clears them, and onGui draws the
 * last result. The other two classes rewrite a text on each frame.
 */
#include "frontend/diagnostics/read_outs.h"

#include "core/idioms/virtual_screen.h"

namespace gloam {
namespace {

Color colorOfRate(float rate) {
    constexpr Color kGreen{0, 1, 0}, kRed{1, 0, 0}, kYellow = Color::bytes(255, 235, 4);
    return rate >= 30 ? kGreen : rate > 10 ? kRed : kYellow;
}

}  // namespace

void fpsCounter::onFrame() {
    if (frameTime() <= 0) return;
    accum += 1 / clock().realFrameTime();
    ++frames;
}

Routine fpsCounter::publish() {
    while (true) {
        // The mean of the frames' rates: 50 and 70 sum to 120, over two frames 60. Without frames
        // the divisor is 1 and the rate 0.
        const float rate = accum / static_cast<float>(std::max(frames, 1));
        sFPS = fmt::format("{:.{}f}", rate, std::clamp(nbDecimal, 0, 10));
        color = colorOfRate(rate);
        accum = 0;
        frames = 0;
        co_await seconds(frequency);
    }
}

void fpsCounter::onGui(Gui& gui) {
    if (updateColor) gui.color = color;
    // Set only while the window is drawn, so that DoMyWindow, which can also be called by name,
    // returns at once at other times.
    drawingInto_ = &gui;
    startRect = gui.window(startRect, "", [this] { DoMyWindow(0); });
    drawingInto_ = nullptr;
}

void fpsCounter::DoMyWindow(int /*windowID*/) {
    if (!drawingInto_) return;
    Gui& gui = *drawingInto_;
    Style style = gui.skin().label;
    style.color = Color::white();
    style.align = Align::MiddleCenter;
    gui.label({0, 0, startRect.width, startRect.height}, sFPS + " FPS", style);
    if (allowDrag) gui.dragArea(wholeScreen(gui));
}

void Resolution::onCreate() {
    hh = static_cast<float>(screen().height());
    ww = static_cast<float>(screen().width());
    object().keepAcrossScenes();
}

void Resolution::onFrame() {
    TextObject->get<UiText>()->text =
        fmt::format("Resolution : {} x {}", screen().width(), screen().height());
}

void Resolution::ResChanger() {
    const float divisor = SliderObject->get<UiSlider>()->value;
    log().info(fmt::format("{}", divisor));
    // Divides the size at creation, so repeated changes don't add up: 1920 by 1080 with 2 gives
    // 960 by 540.
    if (divisor > 0) screen().setResolution(ww / divisor, hh / divisor);
}

void ResolutionUIText::onStart() {
    if (DontDestroy) object().keepAcrossScenes();
    if (ForceFps) screen().display().forceFrameRate(ForceToFps);
}

void ResolutionUIText::onFrame() {
    if (!ShowRes) return;
    meter_.sample(frameTime());
    ResText->text = fmt::format("{} x {} FPS: {}", screen().width(), screen().height(), meter_.rate());
}

}  // namespace gloam
