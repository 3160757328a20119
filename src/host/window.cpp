#include "host/window.h"

#include <SDL_events.h>
#include <fmt/core.h>

#include <thread>

namespace gloam {

Window::Window(Log& log, bool fillDesktop)
    : log_(log),
      window_(fillDesktop ? GlWindow::Place::WholeDesktop : GlWindow::Place::OnDesktop),
      painter_(log) {
    // Waiting for a display that is slower than the game would slow the game. 59 is how 59.94 is reported.
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.handle()), &mode);
    SDL_GL_SetSwapInterval(mode.refresh_rate >= kFrameRate - 1 ? 1 : 0);
    // A window manager keeps to this. Without one, show() does.
    const PixelSize largest = glm::floor(Vec2(painter_.largest()) * sizeInPoints() / Vec2(drawableSize()));
    SDL_SetWindowMaximumSize(window_.handle(), largest.x, largest.y);
}

void Window::show(const DrawList& list) {
    letterbox_ = Letterbox::fit(list.size, nativeSize());
    const Surface target{0, letterbox_.size, letterbox_.corner};
    painter_.prepare(list, target);
    // Drawing off screen can take long enough for the window to be made too large to draw meanwhile, so its
    // size is learnt again, and the driver made to learn it at once too.
    SDL_PumpEvents();
    const PixelSize drawable = drawableSize();
    if (glm::any(glm::greaterThan(drawable, painter_.largest()))) return shrinkToFit(drawable);
    settleWindowSize();
    painter_.finish(list, target);
    SDL_GL_SwapWindow(window_.handle());
}

void Window::shrinkToFit(PixelSize drawable) {
    const PixelSize largest = painter_.largest();
    log_.warning(fmt::format(
        "the window is {} by {} pixels, more than the {} by {} that the graphics driver can draw, "
        "so it is made smaller",
        drawable.x, drawable.y, largest.x, largest.y));
    const Vec2 pointsPerPixel = sizeInPoints() / Vec2(drawable);
    const PixelSize points =
        glm::max(glm::floor(Vec2(glm::min(drawable, largest)) * pointsPerPixel), Vec2(1));
    SDL_SetWindowSize(window_.handle(), points.x, points.y);
}

float Window::awaitFrame() {
    const auto period = Clock::duration(std::chrono::seconds(1)) / frameRate_;
    // A frame that ran a little late is made up for; a long stall is not.
    frameDue_ = std::max(frameDue_ + period, Clock::now() - period);
    std::this_thread::sleep_until(frameDue_);
    const Clock::time_point last = std::exchange(frameBegan_, Clock::now());
    return std::chrono::duration<float>(frameBegan_ - last).count();
}

Vec2 Window::sizeInPoints() const {
    glm::ivec2 size;
    SDL_GetWindowSize(window_.handle(), &size.x, &size.y);
    return glm::max(size, 1);
}

PixelSize Window::nativeSize() const {
    return glm::min(drawableSize(), painter_.largest());
}

PixelSize Window::drawableSize() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(window_.handle(), &size.x, &size.y);
    return glm::max(size, 1);
}

void Window::forceFrameRate(int framesPerSecond) {
    SDL_GL_SetSwapInterval(0);
    frameRate_ = framesPerSecond > 0 ? std::min(framesPerSecond, kFrameRate) : kFrameRate;
}

}  // namespace gloam
