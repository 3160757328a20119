#pragma once

#include <SDL_video.h>

#include <memory>

#include "engine/platform/platform.h"

namespace gloam {

// An SDL window with a current OpenGL ES 3 context. Throws std::runtime_error when there can be none.
class GlWindow {
public:
    enum class Place { OnDesktop, WholeDesktop, Offscreen };

    explicit GlWindow(Place place);

    SDL_Window* handle() const { return window_.get(); }

private:
    // SDL's video subsystem, for as long as this lives.
    struct Video {
        explicit Video(Place place);
        Video(const Video&) = delete;
        ~Video();
    };

    Video video_;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context_{nullptr, SDL_GL_DeleteContext};
};

}  // namespace gloam
