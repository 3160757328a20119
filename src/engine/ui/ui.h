#pragma once

#include "engine/ui/elements.h"

namespace gloam {

// The retained UI: elements on an 800 by 480 screen whose origin is its centre, over every camera.
class Ui {
public:
    explicit Ui(World&) {}

    // Where an element's middle is, in screen pixels from the bottom left.
    Vec2 screenPoint(const UiElement&) const { return {}; }

    void sendPointerCalls() {}
    void draw(DrawList&) {}
};

}  // namespace gloam
