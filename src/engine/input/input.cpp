#include "engine/input/input.h"

namespace gloam {

using What = InputEvent::What;
using Phase = Touch::Phase;

void Input::Switch::set(bool down) {
    if (down == held) return;
    held = down;
    (down ? pressed : released) = true;
}

void Input::beginFrame() {
    for (Switch& button : buttons_) button.pressed = button.released = false;
    for (Switch& key : keys_) key.pressed = key.released = false;
    std::erase_if(touches_, [](const Touch& touch) { return touch.phase == Phase::Ended; });
    for (Touch& touch : touches_) touch.phase = Phase::Stationary;

    auto next = queued_.begin();
    while (next != queued_.end() && apply(*next)) ++next;
    applied_.assign(queued_.begin(), next);
    queued_.erase(queued_.begin(), next);
}

// False when the event would undo one of this same frame, and so has to wait.
bool Input::apply(InputEvent& event) {
    if (event.what <= What::FingerUp) return applyToFinger(event);
    if (event.what == What::Hover) {
        if (!released()) pointer_ = event.position;
        return !released();
    }
    const auto index = static_cast<std::size_t>(event.which);
    Switch& target = event.what >= What::KeyDown ? keys_[index] : buttons_[index];
    if (target.changed()) return false;
    target.set(event.what == What::KeyDown || event.what == What::ButtonDown);
    event.position = pointer_;
    return true;
}

bool Input::applyToFinger(InputEvent& event) {
    const auto touch = std::ranges::find(touches_, event.which, &Touch::finger);
    if (touch == touches_.end()) {
        if (event.what != What::FingerDown) return true;
        if (released()) return false;  // in the next frame it can be the primary button
        beginTouch(event);
        return true;
    }
    if (touch->phase == Phase::Began || touch->phase == Phase::Ended) return false;

    if (event.what == What::FingerUp) {
        event.position = touch->position;
        touch->phase = Phase::Ended;
        if (touch->button) buttons_[static_cast<std::size_t>(*touch->button)].set(false);
    } else {
        touch->position = event.position;
        touch->phase = Phase::Moved;
    }
    if (touch->button == Button::Primary) pointer_ = touch->position;
    return true;
}

void Input::beginTouch(const InputEvent& event) {
    Touch& touch = touches_.emplace_back(Touch{event.which, event.position, Phase::Began, std::nullopt});
    const auto free =
        std::ranges::find_if(buttons_, [](const Switch& each) { return !each.held && !each.changed(); });
    if (free == buttons_.end()) return;
    free->set(true);
    touch.button = static_cast<Button>(free - buttons_.begin());
    if (touch.button == Button::Primary) pointer_ = touch.position;
}

}  // namespace gloam
