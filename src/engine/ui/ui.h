#pragma once

#include <span>
#include <vector>

#include "engine/ui/elements.h"
#include "engine/world/roster.h"

namespace gloam {

// The retained UI: elements on an 800 by 480 screen whose origin is its centre, over every camera.
class Ui {
public:
    explicit Ui(World& world) : world_(world) { stacked_.reserve(128); }

    void add(UiElement& element) { elements_.add(element); }

    // Where an element's middle is, in screen pixels from the bottom left.
    Vec2 screenPoint(const UiElement& element) const;
    // From the UI's screen to the overlay view, flat.
    Frame toOverlay() const;

    bool isHovered(const Object& object) const;
    bool isHeld(const Object& object) const;

    void sendPointerCalls();
    void draw(DrawList& list);

private:
    struct Pointer {
        int finger;
        Ref<Object> over, held;
    };

    Vec2 pixelsPerUnit() const;
    // The live elements, from the bottom up.
    std::span<UiElement* const> stacked();
    Ref<Object> targetAt(Vec2 point);

    void follow(Pointer& pointer, Vec2 pixel, bool pressed, bool released);
    void moveOver(Pointer& pointer, const Ref<Object>& target);
    void press(Pointer& pointer);
    void release(Pointer& pointer);
    void send(const Ref<Object>& target, UiEvent event);

    World& world_;
    Roster<UiElement> elements_;
    std::vector<UiElement*> stacked_;
    // The primary pointer, which also hovers, and then each further finger that is down.
    std::vector<Pointer> pointers_{Pointer()};
    Ref<Object> selected_;
};

}  // namespace gloam
