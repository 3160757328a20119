#pragma once

#include "host/gl_window.h"
#include "host/graphics/painter.h"

namespace gloam {

// Draws with no display. Throws std::runtime_error when the machine has no OpenGL ES 3.
class OffscreenRenderer final : public Photographer {
public:
    explicit OffscreenRenderer(Log& log) : painter_(log) {}

    // Returns when the last pixel is drawn.
    void draw(const DrawList& list) {
        painter_.paintOffscreen(list);
        glFinish();
    }
    Pictures& pictures() { return painter_.pictures(); }

    std::optional<std::string> png(const DrawList& list, Channels channels) override {
        return painter_.png(list, channels);
    }
    PixelSize largest() const override { return painter_.largest(); }

private:
    GlWindow window_{GlWindow::Place::Offscreen};
    Painter painter_;
};

}  // namespace gloam
