/*
 * Places, hit-tests and draws the elements of the UI, and carries out what its controls do.
 * Elements work in their own axes: toLocal brings a screen point into them, and planeOf takes a
 * rectangle from them to the overlay. Images and texts look up through their parents for a
 * button's shade, while a slider shades itself. Clicks and slider moves run the configured actions
 * under the world's guard.
 */
#include "engine/ui/elements.h"

#include "engine/ui/ui.h"
#include "engine/world/world.h"

namespace gloam {
namespace {

constexpr Color kPressedShade{0.72f, 0.72f, 0.72f, 1};
constexpr Color kUnusableShade{0.72f, 0.72f, 0.72f, 0.55f};

// A slider's parts, as shares of its height.
constexpr float kTrackThickness = 0.2f;
constexpr float kHandleWidth = 0.45f;
constexpr float kTrackOpacity = 0.35f;

// The signed area that two vectors span.
float wedge(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace

void UiElement::onCreate() {
    world().ui().add(*this);
}

// Solves offset = x * right + y * up, which also works for turned or skewed axes. With right (2,
// 0), up (0, 2) and offset (10, 4), the areas 20 and 8 over 4 give (5, 2).
Vec2 UiElement::toLocal(Vec2 point) const {
    const Frame& frame = object().frame();
    const Vec2 offset = point - Vec2(frame.origin);
    return Vec2(wedge(offset, frame.up), wedge(frame.right, offset)) / wedge(frame.right, frame.up);
}

bool UiElement::covers(Vec2 point) const {
    // A result that is not finite fails the comparison, so an element scaled to nothing covers
    // nothing. The edge itself is outside.
    return glm::all(glm::lessThan(glm::abs(toLocal(point)), glm::abs(size) / 2.0f));
}

Plane UiElement::planeOf(Vec2 middle, Vec2 extent) const {
    const Frame& frame = object().frame();
    const Frame overlay = world().ui().toOverlay();
    const Vec3 topLeft(middle.x - extent.x / 2, middle.y + extent.y / 2, 0);
    return {overlay.point(frame.point(topLeft)), overlay.direction(frame.right * extent.x),
            overlay.direction(frame.up * -extent.y)};
}

Color UiElement::shaded(Color color) const {
    for (const Object* part = &object(); part; part = part->parent().pointer()) {
        // The nearest button ends the search even when it is not live; the colour then stays as it
        // is.
        if (const auto button = part->get<UiButton>())
            return button->live() ? color.clamped() * button->shade() : color;
    }
    return color;
}

void UiImage::draw(DrawList& list) const {
    list.addQuad(planeOf(Vec2(0), size), image.pointer(), shaded(color));
}

void UiText::draw(DrawList& list) const {
    const Vec2 box = glm::abs(size);
    // The unit extent gives the step for one UI unit along each axis, and the corner comes from
    // the real box.
    Plane plane = planeOf(Vec2(0), Vec2(1));
    plane.corner = planeOf(Vec2(0), box).corner;
    if (!list.addText(plane, text, {font, static_cast<float>(fontSize), align, box, wrap && box.x > 0},
                      shaded(color))) {
        warn(DrawList::kCutText);
    }
}

Color UiControl::shade() const {
    // The order decides: unusable wins over held, and held over hovered.
    if (!interactable) return kUnusableShade;
    if (world().ui().isHeld(object())) return kPressedShade;
    return world().ui().isHovered(object()) ? hoverColor : Color::white();
}

void UiControl::perform(std::vector<UiAction> actions) {
    for (const UiAction& action : actions) world().guard(*this, [&] { action.run(); });
}

void UiButton::listen(Component& owner, std::function<void()> call) {
    // Dropping listeners whose owner is gone here keeps the list from growing with dead ones.
    std::erase_if(listeners_, [](const Listener& listener) { return !listener.owner; });
    listeners_.push_back({owner, std::move(call)});
}

void UiButton::click() {
    perform(onClick);
    // A copy, because a listener may add another.
    for (const Listener& listener : std::vector(listeners_)) {
        // Checked right before each call, since an earlier listener may have removed this owner.
        if (listener.owner) world().guard(*listener.owner, listener.call);
    }
}

void UiSlider::draw(DrawList& list) const {
    // Equal limits would divide by zero. Value 2 between 0 and 10 on a width of 160 fills 32, from
    // -80 to -48, where the handle is centred.
    const float filled = max == min ? 0 : clamp01((value - min) / (max - min)) * size.x;
    const float left = -size.x / 2;
    const float thickness = size.y * kTrackThickness;
    const Color tint = color.clamped() * shade();
    list.addQuad(planeOf(Vec2(0), {size.x, thickness}), nullptr, tint * Color::white(kTrackOpacity));
    list.addQuad(planeOf({left + filled / 2, 0}, {filled, thickness}), nullptr, tint);
    list.addQuad(planeOf({left + filled, 0}, {size.y * kHandleWidth, size.y}), nullptr, tint);
}

void UiSlider::holdAt(Vec2 point) {
    // The reverse of drawing: local x -48 on a width of 160 gives share 0.2, so 2 between 0 and
    // 10. A pointer beyond an end gives that end's value.
    const float chosen = std::lerp(min, max, clamp01(toLocal(point).x / size.x + 0.5f));
    // The value is stored before the actions run, so they see the new one. A still pointer, though
    // held, triggers nothing.
    if (std::exchange(value, chosen) != chosen) perform(onChange);
}

}  // namespace gloam
