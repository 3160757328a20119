#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gui/press_tracker.h"
#include "engine/gui/style.h"

namespace gloam {

// The immediate GUI. Rectangles are screen pixels from the top left, times `scale`. A negative width or
// height reaches the other way and flips a picture.
class Gui {
public:
    explicit Gui(World& world) : world_(world) { drawn_.reserve(256); }

    // ---- Reset before each component's GUI step

    int depth = 0;  // lower draws on top and gets a click first
    Color color;    // multiplies everything drawn
    Vec2 scale{1};  // about the top left corner
    // An unset skin is the built-in one.
    void setSkin(Skin skin) { skin_ = skin; }
    const SkinData& skin() const { return skin_ ? *skin_ : builtInSkin_; }

    // ---- Controls

    // False in the passes that only lay out or carry an event: a text that is costly to make can wait.
    bool drawing() const { return pass_ == Pass::Draw; }
    Vec2 screenSize() const;

    void label(Rect rect, std::string_view text, const Style& style) { box(rect, text, style); }
    void box(Rect rect, std::string_view text, const Style& style);
    void box(Rect rect, Image image, const Style& style);
    // True in the one pass in which a click on it is released.
    bool button(Rect rect, std::string_view text, const Style& style);
    bool button(Rect rect, Image image, const Style& style);

    // A plain rectangle in `color`.
    void fill(Rect rect) { drawQuad(rect, {}, Color::white()); }
    // Stretched over the rectangle. An unset picture draws nothing.
    void picture(Rect rect, Image image);
    // As large as fits, centred, at `aspect` (width over height; 0 is the picture's own, negative mirrors).
    void fittedPicture(Rect rect, Image image, float aspect = 0);

    // Draws a window and its contents, which count from its corner. Returns where it has been dragged to.
    Rect window(Rect rect, std::string_view title, const std::function<void()>& contents);
    // Within a window's contents: this part of it drags the window.
    void dragArea(Rect rect);

    // The keyboard focus goes by name. A focused button looks hovered.
    void nameNextButton(std::string_view name) { nextName_ = name; }
    void focus(std::string_view name) { focused_ = name; }
    std::string_view focused() const { return focused_; }

    // A layout pass, a pass for each pointer or key event, and a drawing pass.
    void runPasses(DrawList& list);

private:
    enum class Pass { Layout, Key, Press, Move, Release, Draw };

    struct OpenWindow {
        int number = 0;  // among the component's windows; 0 outside any
        Vec2 origin{0}, size{0};
        Vec2 dragged{0};
    };
    struct Drawn {
        int depth;
        std::size_t serial;
        DrawList::Item item;
    };
    struct ButtonState {
        bool clicked, lit;
    };

    void run(Pass pass);
    void resetFor(Component& component);
    Rect onScreen(Rect rect) const;
    ButtonState track(Rect rect);

    void drawQuad(Rect rect, Image image, Color tint);
    void drawBackground(Rect rect, const Style& style);
    void drawText(Rect rect, std::string_view text, const Style& style, Color tint);
    void holdBackNewItem();

    World& world_;
    const SkinData builtInSkin_;
    PressTracker presses_;
    Pass pass_ = Pass::Layout;
    Vec2 pointer_{0};  // from the top left
    std::string focused_;

    // The step that is running
    Component* component_ = nullptr;
    Skin skin_;
    std::string nextName_;
    int windowCount_ = 0;
    OpenWindow window_;

    DrawList* list_ = nullptr;
    std::size_t firstItem_ = 0;
    std::vector<Drawn> drawn_;
};

}  // namespace gloam
