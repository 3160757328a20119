/*
 * Follows the pointer and further fingers over the UI, sends the resulting events and operates the
 * controls, and draws the elements. For each pointer, follow finds the target, then handles press,
 * hold and release in that order. Drawing and hit testing share one stacking order, so the topmost
 * element is tried first.
 */
#include "engine/ui/ui.h"

#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/world/world.h"

namespace gloam {
namespace {

constexpr Vec2 kScreenSize(800, 480);

// A live button takes precedence over a slider on the same object. Controls that are not
// interactable count here, and so still take the pointer; usableControlOn leaves them out.
UiControl* liveControlOn(const Object& object) {
    UiControl* control = object.get<UiButton>().pointer();
    if (!control || !control->live()) control = object.get<UiSlider>().pointer();
    return control && control->live() ? control : nullptr;
}

UiControl* usableControlOn(const Ref<Object>& object) {
    UiControl* control = object ? liveControlOn(*object) : nullptr;
    return control && control->interactable ? control : nullptr;
}

}  // namespace

Vec2 Ui::pixelsPerUnit() const {
    // The axes scale separately: a screen of 1600 by 1440 gives (2, 3).
    return Vec2(world_.screen().size()) / kScreenSize;
}

Vec2 Ui::screenPoint(const UiElement& element) const {
    return (Vec2(element.object().position()) + kScreenSize / 2.0f) * pixelsPerUnit();
}

Frame Ui::toOverlay() const {
    const Vec2 scale = pixelsPerUnit();
    // The overlay starts at the top left with y downwards. At 1600 by 960, the UI's corner (-400,
    // 240) lands on (0, 0).
    return {{scale.x, 0, 0}, {0, -scale.y, 0}, Vec3(0), Vec3(scale * kScreenSize / 2.0f, 0)};
}

// The result is a view of stacked_, which the next call rebuilds, so finish with it before
// anything can call this again.
std::span<UiElement* const> Ui::stacked() {
    const auto rank = [](const UiElement* element) {
        return std::pair(element->order, element->creationOrder());
    };
    stacked_.clear();
    for (const Ref<UiElement>& element : elements_.members()) {
        if (!element->live()) continue;
        stacked_.insert(std::ranges::upper_bound(stacked_, rank(element.pointer()), {}, rank),
                        element.pointer());
    }
    return stacked_;
}

void Ui::draw(DrawList& list) {
    for (const UiElement* element : stacked()) element->draw(list);
}

// ---- Pointers

bool Ui::isHovered(const Object& object) const {
    return std::ranges::any_of(pointers_, [&](const Pointer& pointer) { return pointer.over.is(object); });
}

bool Ui::isHeld(const Object& object) const {
    return std::ranges::any_of(pointers_, [&](const Pointer& pointer) { return pointer.held.is(object); });
}

void Ui::sendPointerCalls() {
    const Input& input = world_.input();
    follow(pointers_.front(), input.pointer(), input.pressed(), input.released());
    for (const Touch& touch : input.touches()) {
        // The front pointer already covers this touch; following it here would handle it twice.
        if (touch.button == Button::Primary) continue;
        auto pointer =
            std::ranges::find(pointers_.begin() + 1, pointers_.end(), touch.finger, &Pointer::finger);
        if (pointer == pointers_.end()) pointer = pointers_.insert(pointer, {touch.finger, {}, {}});

        const bool lifted = touch.phase == Touch::Phase::Ended;
        follow(*pointer, touch.position, touch.phase == Touch::Phase::Began, lifted);
        if (lifted) {
            // The finger has left the screen, so what it was over gets its Exit before the entry
            // goes.
            moveOver(*pointer, {});
            pointers_.erase(pointer);
        }
    }
}

Ref<Object> Ui::targetAt(Vec2 point) {
    const auto elements = stacked();
    for (auto element = elements.rbegin(); element != elements.rend(); ++element) {
        if (!(*element)->covers(point)) continue;
        // Climbs to the nearest live control, so a label counts as part of its button. Without
        // one, a blocking element is itself the target, and a text lets the pointer through to
        // what lies below.
        for (Ref<Object> holder = (*element)->object(); holder; holder = holder->parent()) {
            if (liveControlOn(*holder)) return holder;
        }
        if ((*element)->blocksPointer()) return (*element)->object();
    }
    return {};
}

void Ui::follow(Pointer& pointer, Vec2 pixel, bool pressed, bool released) {
    // At 1600 by 960, pixel (800, 480) becomes the UI's origin.
    const Vec2 point = pixel / pixelsPerUnit() - kScreenSize / 2.0f;
    moveOver(pointer, targetAt(point));
    // Pressing relies on the target just found. Holding comes before release, so a press and
    // release in the same frame still move a slider and can click.
    if (pressed) press(pointer);
    if (UiControl* control = usableControlOn(pointer.held)) control->holdAt(point);
    if (released) release(pointer);
}

void Ui::moveOver(Pointer& pointer, const Ref<Object>& target) {
    if (pointer.over == target) return;
    // The new target is stored before either event goes out, so handlers that ask isHovered see
    // the new state.
    send(std::exchange(pointer.over, target), UiEvent::Exit);
    send(target, UiEvent::Enter);
}

void Ui::press(Pointer& pointer) {
    pointer.held = pointer.over;
    send(pointer.held, UiEvent::Down);
    const Ref<Object> chosen = usableControlOn(pointer.held) ? pointer.held : Ref<Object>();
    // A press away from any usable control clears the selection, and pressing the selected one
    // again sends no Select.
    if (std::exchange(selected_, chosen) != chosen) send(chosen, UiEvent::Select);
}

void Ui::release(Pointer& pointer) {
    // Cleared before Up is sent, so the object no longer counts as held by this pointer in its
    // handlers.
    const Ref<Object> held = std::exchange(pointer.held, {});
    send(held, UiEvent::Up);
    // Sliding off before the release cancels the click. The control is looked up only after the
    // Click event, whose handlers may have disabled it.
    if (held != pointer.over) return;
    send(held, UiEvent::Click);
    if (UiControl* control = usableControlOn(held)) control->click();
}

void Ui::send(const Ref<Object>& target, UiEvent event) {
    if (target) world_.send(*target, &Component::onUiEvent, event);
}

}  // namespace gloam
