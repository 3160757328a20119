#pragma once

#include <chrono>

#include "host/gl_window.h"
#include "host/graphics/painter.h"
#include "host/letterbox.h"

namespace gloam {

// The game's window. To the game it is the whole display.
class Window final : public Display {
public:
    Window(Log& log, bool fillDesktop);

    // While the window is larger than the graphics driver can draw, it is given back the largest size that
    // it can, and nothing is drawn into it.
    void show(const DrawList& list);
    // Sleeps until the next frame is due. Returns the seconds since it last did.
    float awaitFrame();

    Painter& painter() { return painter_; }
    // Of the picture shown last.
    const Letterbox& letterbox() const { return letterbox_; }
    // The window's size in the units of SDL's mouse events, which on a dense display are not pixels.
    Vec2 sizeInPoints() const;

    // No larger than the driver draws.
    PixelSize nativeSize() const override;
    bool isDesktop() const override { return true; }
    // The picture always fills the window, and the window is the player's to size and turn.
    void setFullScreen(bool) override {}
    void setOrientation(Orientation) override {}
    void keepAwake() override { SDL_DisableScreenSaver(); }
    void forceFrameRate(int framesPerSecond) override;

private:
    using Clock = std::chrono::steady_clock;
    // Many effects step once a frame, so the game never runs faster than this.
    static constexpr int kFrameRate = 60;

    PixelSize drawableSize() const;
    void shrinkToFit(PixelSize drawable);

    Log& log_;
    GlWindow window_;
    Painter painter_;
    Letterbox letterbox_;
    int frameRate_ = kFrameRate;
    Clock::time_point frameBegan_ = Clock::now();
    Clock::time_point frameDue_ = frameBegan_;
};

}  // namespace gloam
