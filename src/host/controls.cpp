/*
 * Turns SDL's events into calls on Input. poll() empties the queue and handle() sorts the events.
 * Mouse and touch positions both become shares of the window, which toPicture() maps through the
 * letterbox. The mouse acts as finger 0 and touches count from 1, with touches_ recording which
 * SDL finger holds which slot.
 */
#include "host/controls.h"

#include <SDL_hints.h>

namespace gloam {
namespace {

constexpr int kMouseFinger = 0;
constexpr int kFirstTouchFinger = 1;

// By its place on the keyboard, so that the letters also work in a Persian layout.
std::optional<Key> keyAt(SDL_Scancode place) {
    if (place >= SDL_SCANCODE_A && place <= SDL_SCANCODE_Z) {
        // Relies on Key listing its letters in the order of the scancodes: C lies 2 after A in
        // both.
        return static_cast<Key>(static_cast<int>(Key::A) + place - SDL_SCANCODE_A);
    }
    switch (place) {
        case SDL_SCANCODE_ESCAPE:
        // The back button of an Android device arrives as this scancode, and so acts as Escape.
        case SDL_SCANCODE_AC_BACK: return Key::Escape;
        case SDL_SCANCODE_APPLICATION:
        case SDL_SCANCODE_MENU: return Key::Menu;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::Return;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        default: return std::nullopt;
    }
}

}  // namespace

Controls::Controls(const Window& window, Input& input) : window_(window), input_(input) {
    // SDL would otherwise report every touch as a click too.
    SDL_SetHintWithPriority(SDL_HINT_TOUCH_MOUSE_EVENTS, "0", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_MOUSE_TOUCH_EVENTS, "0", SDL_HINT_OVERRIDE);
    // The click that brings the window to the front counts as a press too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // An input method would swallow keys, and the game has nothing to type into.
    SDL_StopTextInput();
}

bool Controls::poll() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) return false;
        handle(event);
    }
    return true;
}

void Controls::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION: {
            // A drag that leaves the picture goes on along its edge.
            const Vec2 at = nearestInPicture(mouseShare(event.motion.x, event.motion.y));
            return mouseIsDown_ ? input_.fingerMove(kMouseFinger, at) : input_.hover(at);
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return handleMouseButton(event.button);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return handleTouch(event.tfinger);
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const std::optional<Key> key = keyAt(event.key.keysym.scancode);
            // A key held down repeats in SDL, but counts as one press here.
            if (!key || event.key.repeat) return;
            return event.type == SDL_KEYDOWN ? input_.keyDown(*key) : input_.keyUp(*key);
        }
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) releaseAll();
    }
}

void Controls::handleMouseButton(const SDL_MouseButtonEvent& event) {
    const bool down = event.state == SDL_PRESSED;
    if (event.button == SDL_BUTTON_LEFT) {
        // Set even for a press on the bars: its moves then go out as finger moves, not as
        // hovering.
        mouseIsDown_ = down;
        down ? press(kMouseFinger, mouseShare(event.x, event.y)) : input_.fingerUp(kMouseFinger);
    } else if (event.button == SDL_BUTTON_RIGHT || event.button == SDL_BUTTON_MIDDLE) {
        const Button button = event.button == SDL_BUTTON_RIGHT ? Button::Secondary : Button::Middle;
        down ? input_.buttonDown(button) : input_.buttonUp(button);
    }
}

void Controls::handleTouch(const SDL_TouchFingerEvent& event) {
    // A touchpad's fingers move the mouse; they are not on the picture.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    const bool began = event.type == SDL_FINGERDOWN;
    // A slot is added only when none is free. If fingers 1 and 2 are down and the first lifts, the
    // next touch takes slot 0 and is finger 1 again.
    if (began && std::ranges::all_of(touches_, &std::optional<SDL_FingerID>::has_value))
        touches_.emplace_back();
    const auto touch = std::ranges::find(touches_, began ? std::nullopt : std::optional(event.fingerId));
    // After releaseAll() has emptied the slots, a finger still on the screen goes on sending
    // events; they find no slot and end here.
    if (touch == touches_.end()) return;

    const int finger = kFirstTouchFinger + static_cast<int>(touch - touches_.begin());
    if (began) {
        *touch = event.fingerId;
        press(finger, {event.x, event.y});
    } else if (event.type == SDL_FINGERMOTION) {
        input_.fingerMove(finger, nearestInPicture({event.x, event.y}));
    } else {
        // The slot is emptied, not erased, since erasing would renumber the fingers after it.
        touch->reset();
        input_.fingerUp(finger);
    }
}

// A press on the bars is not the game's, and the game ignores the moves of a finger that never came down.
void Controls::press(int finger, Vec2 share) {
    // Clamping leaves a point unchanged only inside the picture or on its edge, so equality means
    // that the press hit it.
    if (const Vec2 at = toPicture(share); at == nearestInPicture(share)) input_.fingerDown(finger, at);
}

// SDL lifts the keys itself.
void Controls::releaseAll() {
    // Counted before touches_ is cleared, or the touches would never be lifted.
    const int fingers = kFirstTouchFinger + static_cast<int>(touches_.size());
    for (int finger = 0; finger < fingers; ++finger) input_.fingerUp(finger);
    input_.buttonUp(Button::Secondary);
    input_.buttonUp(Button::Middle);
    mouseIsDown_ = false;
    touches_.clear();
}

Vec2 Controls::mouseShare(int x, int y) const {
    // The half aims at the middle of a point: in a window 100 wide, x = 0 gives 0.005 and x = 99
    // gives 0.995.
    return (Vec2(x, y) + 0.5f) / window_.sizeInPoints();
}

Vec2 Controls::toPicture(Vec2 share) const {
    // SDL counts y down from the top and the picture counts it upwards, so a share of 0.25 becomes
    // 0.75 of the height.
    return window_.letterbox().toPicture(Vec2(share.x, 1 - share.y) * Vec2(window_.nativeSize()));
}

Vec2 Controls::nearestInPicture(Vec2 share) const {
    return glm::clamp(toPicture(share), Vec2(0), Vec2(window_.letterbox().picture));
}

}  // namespace gloam
