#pragma once

#include <optional>

#include "engine/world/component.h"

namespace gloam {

// Decides which control of the immediate GUI the pointer is over, and which one holds its press. Controls
// have no identity from one pass to the next, so a button is recognised by who draws it and roughly where.
class PressTracker {
public:
    struct Control {
        Ref<Component> owner;
        Rect area;  // upright, in screen pixels
        int depth = 0;
        int window = 0;  // for a drag area, which of the owner's windows it moves, counting from 1
    };

    void beginPass(Vec2 pointer);
    // Every control of the pass, in the order of drawing. True for the button that holds the press.
    bool offer(const Control& control);
    void endPass();

    // Gives the press to the topmost control of the pass just ended.
    void press();
    void release() { held_.reset(); }

    bool hovers(const Control& button) const;
    // Where the corner of the drag area is to go, if it is this window's that is held.
    std::optional<Vec2> draggedTo(const Component& owner, int window) const;

private:
    // One of the buttons of a pass that could be the held one.
    struct Lookalike {
        int index;
        Rect area;
    };

    Vec2 pointer_{0};
    std::optional<Control> topmost_;  // under the pointer, so far in this pass
    std::optional<Control> hovered_;  // the same for the whole of the last pass

    std::optional<Control> held_;
    Vec2 grip_{0};  // from the held control's corner to the pointer
    int heldIndex_ = 0;
    int lookalikes_ = 0;
    std::optional<Lookalike> likeliest_;
};

}  // namespace gloam
