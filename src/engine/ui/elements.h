#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/ui/action.h"
#include "engine/world/component.h"

namespace gloam {

// A rectangle of the retained UI, centred on its object and scaled and turned with it.
class UiElement : public Component {
public:
    Vec2 size{160, 40};
    int order = 0;  // higher is on top
    GLOAM_FIELDS(size, order)

    void onCreate() override;
    virtual void draw(DrawList&) const {}
    // Whether it takes the pointer even when it is no part of a button or a slider.
    virtual bool blocksPointer() const { return true; }
    // `point` is on the 800 by 480 screen, like the object's position.
    bool covers(Vec2 point) const;

protected:
    // From the element's middle, along its own axes. Not finite if it has been scaled to nothing.
    Vec2 toLocal(Vec2 point) const;
    // Where a rectangle given in those terms lies in the overlay view.
    Plane planeOf(Vec2 middle, Vec2 extent) const;
    // `color` as shaded by the nearest button on this object or above it: a plate's labels are its children.
    Color shaded(Color color) const;
};

// A picture stretched over the element, or a plain rectangle.
class UiImage final : public UiElement {
public:
    Image image;
    Color color;
    GLOAM_MORE_FIELDS(UiElement, image, color)

    void draw(DrawList& list) const override;
};

// A text aligned in the element, which it may overflow.
class UiText final : public UiElement {
public:
    std::string text;
    Font font;
    int fontSize = 20;
    Align align = Align::MiddleCenter;
    bool wrap = false;
    Color color;
    GLOAM_MORE_FIELDS(UiElement, text, font, fontSize, align, wrap, color)

    void draw(DrawList& list) const override;
    bool blocksPointer() const override { return false; }
};

// An element that the player operates. The images and texts on and below its object are part of it.
class UiControl : public UiElement {
public:
    bool interactable = true;
    Color hoverColor{0.9f, 0.9f, 0.9f, 1};  // what its images and texts are multiplied by under the pointer
    GLOAM_MORE_FIELDS(UiElement, interactable, hoverColor)

    // Every frame from a press on it to the release, wherever the pointer is by then.
    virtual void holdAt(Vec2 /*point*/) {}
    virtual void click() {}
    // `hoverColor` while the pointer is over it, darker while it holds it or cannot use it.
    Color shade() const;

protected:
    // By value, because an action may change the list.
    void perform(std::vector<UiAction> actions);
};

// A place to click. It draws nothing itself, but shades the image and text of its object.
class UiButton final : public UiControl {
public:
    std::vector<UiAction> onClick;
    GLOAM_MORE_FIELDS(UiControl, onClick)

    // Also makes `call` on every click, for as long as `owner` exists.
    void listen(Component& owner, std::function<void()> call);
    void click() override;

private:
    struct Listener {
        Ref<Component> owner;
        std::function<void()> call;
    };
    std::vector<Listener> listeners_;
};

// A handle on a track, from `min` at its left end to `max` at its right.
class UiSlider final : public UiControl {
public:
    float min = 0;
    float max = 1;
    float value = 0;
    Color color;
    std::vector<UiAction> onChange;  // when the player moves it, not when `value` is written
    GLOAM_MORE_FIELDS(UiControl, min, max, value, color, onChange)

    void draw(DrawList& list) const override;
    void holdAt(Vec2 point) override;
};

}  // namespace gloam
