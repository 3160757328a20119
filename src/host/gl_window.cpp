#include "host/gl_window.h"

#include <SDL.h>
#include <fmt/core.h>
#include <malloc.h>

#include <stdexcept>

namespace gloam {
namespace {

constexpr PixelSize kUsualSize{1280, 720};
constexpr float kLargestShareOfDisplay = 0.9f;

[[noreturn]] void fail(std::string_view problem) {
    throw std::runtime_error(fmt::format("{} ({})", problem, SDL_GetError()));
}

PixelSize sizeThatFits() {
    SDL_Rect room;
    if (SDL_GetDisplayUsableBounds(0, &room) != 0) return kUsualSize;
    const Vec2 fit = Vec2(room.w, room.h) / Vec2(kUsualSize);
    const float scale = std::min(fit.x, fit.y);
    return scale >= 1 ? kUsualSize : PixelSize(Vec2(kUsualSize) * scale * kLargestShareOfDisplay);
}

// Left to itself, the allocator gives each thread that decodes pictures or draws a heap of its own, which
// stays as large as the most it ever held: some 60 MB more at the peak of a playthrough. It settles how many
// heaps it may make once it has made eight, so this comes before the graphics driver starts its threads.
void keepToOneHeap() {
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
}

}  // namespace

GlWindow::Video::Video(Place place) {
    keepToOneHeap();
    if (place == Place::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody reads this window's events, so SDL must not turn Ctrl-C into one.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (!SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        // Left to choose, SDL falls back on a driver that shows nothing.
        const char* drivers = SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_OVERRIDE);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("there is no display to open a window on");
}

GlWindow::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

GlWindow::GlWindow(Place place) : video_(place) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }

    const bool shown = place != Place::Offscreen;
    const PixelSize size = shown ? sizeThatFits() : PixelSize(1);
    Uint32 flags = shown ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
    if (place == Place::WholeDesktop) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_.reset(SDL_CreateWindow("Gloam", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                   SDL_WINDOW_OPENGL | flags));
    if (window_) context_.reset(SDL_GL_CreateContext(handle()));
    if (!context_) fail("OpenGL ES 3 is not available");
}

}  // namespace gloam
