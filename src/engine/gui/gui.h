#pragma once

#include <functional>
#include <string_view>

#include "engine/gui/style.h"

namespace gloam {

class World;

// The immediate GUI. Rectangles are screen pixels from the top left, times `scale`.
class Gui {
public:
    explicit Gui(World&) {}

    // ---- Reset before each component's GUI step

    int depth = 0;  // lower draws on top and gets a click first
    Color color;    // multiplies everything drawn
    Vec2 scale{1};  // about the top left corner
    // An unset skin is the built-in one.
    void setSkin(Skin) {}
    const SkinData& skin() const { return skin_; }

    // ---- Controls

    // False in the passes that only lay out or carry an event: a text that is costly to make can wait.
    bool drawing() const { return false; }
    Vec2 screenSize() const { return {}; }

    void label(Rect, std::string_view /*text*/, const Style&) {}
    void box(Rect, std::string_view /*text*/, const Style&) {}
    void box(Rect, Image, const Style&) {}
    // True in the one pass in which a click on it is released.
    bool button(Rect, std::string_view /*text*/, const Style&) { return false; }
    bool button(Rect, Image, const Style&) { return false; }

    // A plain rectangle in `color`.
    void fill(Rect) {}
    // Stretched over the rectangle. An unset picture draws nothing.
    void picture(Rect, Image) {}
    // As large as fits, centred, at `aspect` (width over height; 0 is the picture's own, negative mirrors).
    void fittedPicture(Rect, Image, float /*aspect*/ = 0) {}

    // Draws a window and its contents, which count from its corner. Returns where it has been dragged to.
    Rect window(Rect rect, std::string_view /*title*/, const std::function<void()>& /*contents*/) {
        return rect;
    }
    // Within a window's contents: this part of it drags the window.
    void dragArea(Rect) {}

    // The keyboard focus goes by name. A focused button looks hovered.
    void nameNextButton(std::string_view) {}
    void focus(std::string_view /*name*/) {}
    std::string_view focused() const { return {}; }

    // A layout pass, a pass for each pointer or key event, and a drawing pass.
    void runPasses(DrawList&) {}

private:
    SkinData skin_;
};

}  // namespace gloam
