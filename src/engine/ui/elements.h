#pragma once

#include <functional>
#include <string>

#include "engine/render/draw_list.h"
#include "engine/world/component.h"

namespace gloam {

class UiElement : public Component {
public:
    Vec2 size{160, 40};
    int order = 0;
    GLOAM_FIELDS(size, order)
};

class UiImage final : public UiElement {
public:
    Image image;
    Color color;
    GLOAM_MORE_FIELDS(UiElement, image, color)
};

class UiText final : public UiElement {
public:
    std::string text;
    Font font;
    int fontSize = 20;
    Align align = Align::MiddleCenter;
    bool wrap = false;
    Color color;
    GLOAM_MORE_FIELDS(UiElement, text, font, fontSize, align, wrap, color)
};

class UiButton final : public UiElement {
public:
    bool interactable = true;
    GLOAM_MORE_FIELDS(UiElement, interactable)

    // Also makes `call` on every click, for as long as `owner` exists.
    void listen(Component& /*owner*/, std::function<void()> /*call*/) {}
};

class UiSlider final : public UiElement {
public:
    float min = 0;
    float max = 1;
    float value = 0;
    Color color;
    bool interactable = true;
    GLOAM_MORE_FIELDS(UiElement, min, max, value, color, interactable)
};

}  // namespace gloam
