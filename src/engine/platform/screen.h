#pragma once

#include <optional>

#include "engine/platform/platform.h"

namespace gloam {

// The picture that the game is drawn into, which the host then scales to the display. Pointer positions
// are in its pixels.
class Screen {
public:
    static constexpr int kLargestSide = 8192;

    explicit Screen(Display& display) : display_(display) {}

    // The display's own size, until the game chooses another.
    PixelSize size() const { return chosen_.value_or(nativeSize()); }
    int width() const { return size().x; }
    int height() const { return size().y; }
    PixelSize nativeSize() const { return glm::clamp(display_.nativeSize(), 1, kLargestSide); }
    Display& display() const { return display_; }

    // Always full screen. Fractions of a pixel are dropped.
    void setResolution(float width, float height) {
        const PixelSize size = glm::clamp(PixelSize(truncated(width), truncated(height)), 1, kLargestSide);
        display_.setFullScreen(true);
        chosen_ = size;
    }

private:
    Display& display_;
    std::optional<PixelSize> chosen_;
};

}  // namespace gloam
