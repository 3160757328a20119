#pragma once

#include "frontend/idioms/frame_rate_meter.h"

// For developers: the frame rate and the screen's size, on the screen.
namespace gloam {

// A small window that shows the mean frame rate of the last interval.
class fpsCounter final : public Component {
public:
    Rect startRect{10, 10, 75, 50};  // in pixels; it follows the window
    bool updateColor = true;
    bool allowDrag = true;
    float frequency = 0.5f;  // despite the name, the interval in seconds
    int nbDecimal = 1;
    GLOAM_FIELDS(startRect, updateColor, allowDrag, frequency, nbDecimal)
    GLOAM_METHODS(DoMyWindow)

    void onStart() override { start(publish()); }
    void onFrame() override;
    void onGui(Gui& gui) override;

    // The window's contents. It does nothing unless the window is being drawn.
    void DoMyWindow(int windowID);

private:
    Routine publish();

    float accum = 0;  // the sum of the interval's rates
    int frames = 0;
    Color color;
    std::string sFPS;
    Gui* drawingInto_ = nullptr;
};

// Shows the screen's size, and divides the size it began with by a slider's value.
class Resolution final : public Component {
public:
    Ref<Object> TextObject;
    Ref<Object> SliderObject;
    float hh = 0, ww = 0;  // the screen's height and width at creation
    GLOAM_FIELDS(TextObject, SliderObject, hh, ww)
    GLOAM_METHODS(ResChanger)

    void onCreate() override;
    void onFrame() override;

    void ResChanger();
};

// Shows the screen's size and the frame rate, and can force a frame rate.
class ResolutionUIText final : public Component {
public:
    Ref<UiText> ResText;
    int ForceToFps = 0;
    bool ShowRes = false;
    bool DontDestroy = false;
    bool ForceFps = false;
    GLOAM_FIELDS(ResText, ForceToFps, ShowRes, DontDestroy, ForceFps)

    void onStart() override;
    void onFrame() override;

private:
    FrameRateMeter meter_;
};

}  // namespace gloam
