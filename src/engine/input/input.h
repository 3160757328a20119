#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/input/keys.h"

namespace gloam {

// The first finger down is also the primary button, the next the secondary and the third the middle one.
enum class Button { Primary, Secondary, Middle };

struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended };

    int finger;
    Vec2 position;
    Phase phase;
    std::optional<Button> button;  // the one it stands for
};

// One thing the player did.
struct InputEvent {
    enum class What { FingerDown, FingerMove, FingerUp, ButtonDown, ButtonUp, Hover, KeyDown, KeyUp };

    What what;
    int which = 0;  // the finger, the Button or the Key
    Vec2 position{0};
};

// The player's input as it stands for the whole of the current frame. Positions are screen pixels from the
// bottom left.
class Input {
public:
    // ---- For the game

    bool pressed(Button button = Button::Primary) const { return state(button).pressed; }
    bool held(Button button = Button::Primary) const { return state(button).held; }
    bool released(Button button = Button::Primary) const { return state(button).released; }
    Vec2 pointer() const { return pointer_; }
    // Oldest first. A finger is still listed in the frame in which it is lifted.
    std::span<const Touch> touches() const { return touches_; }

    bool pressed(Key key) const { return state(key).pressed; }
    bool held(Key key) const { return state(key).held; }
    bool released(Key key) const { return state(key).released; }

    // What this frame's state was made from, in order.
    std::span<const InputEvent> events() const { return applied_; }

    // In g: x to the right of the screen, y to its top, z out of it.
    Vec3 acceleration{0};
    // The gyroscope's attitude, if the device has one.
    std::optional<Quat> attitude;

    // ---- For the host, which reports the left mouse button as a finger. These take effect in a coming
    // frame: never a press and its release in the same one, so the quickest click is still seen held. Each
    // key, each button and the pointer (the fingers and hovers together) keep their own order, and one that
    // has to wait holds up none of the others. Input that comes faster than frames are drawn is coalesced: a
    // press that has not begun and that a newer one of the same key, button or pointer follows is dropped
    // whole, so the game always answers the newest click within two frames.

    void fingerDown(int finger, Vec2 at) { queue(InputEvent::What::FingerDown, finger, at); }
    void fingerMove(int finger, Vec2 at) { queue(InputEvent::What::FingerMove, finger, at); }
    void fingerUp(int finger) { queue(InputEvent::What::FingerUp, finger); }
    void hover(Vec2 at) { queue(InputEvent::What::Hover, 0, at); }
    void buttonDown(Button button) { queue(InputEvent::What::ButtonDown, static_cast<int>(button)); }
    void buttonUp(Button button) { queue(InputEvent::What::ButtonUp, static_cast<int>(button)); }
    void keyDown(Key key) { queue(InputEvent::What::KeyDown, static_cast<int>(key)); }
    void keyUp(Key key) { queue(InputEvent::What::KeyUp, static_cast<int>(key)); }

    void beginFrame();

private:
    struct Switch {
        bool held = false, pressed = false, released = false;

        bool changed() const { return pressed || released; }
        void set(bool down);
    };

    const Switch& state(Button button) const { return buttons_[static_cast<std::size_t>(button)]; }
    const Switch& state(Key key) const { return keys_[static_cast<std::size_t>(key)]; }
    void queue(InputEvent::What what, int which, Vec2 at = Vec2(0)) { queued_.push_back({what, which, at}); }
    // What an event is about: a finger, a button, a key, or for a hover the pointer alone.
    struct Source {
        enum class Family { Finger, Button, Key, Pointer } family;
        int which;
        bool operator==(const Source&) const = default;

        static Source of(const InputEvent& event);
        // Those that keep one order between them: the fingers and hovers, which all move the pointer, or a
        // button or a key alone. Fingers can hold the buttons too, so the two never wait on each other.
        Source group() const { return family == Family::Finger ? Source{Family::Pointer, 0} : *this; }
    };
    // Where a down and, once it has come, its up are in the queue.
    struct Press {
        Source source;
        std::size_t down, up;
        bool begun;  // it was down before this frame, and is never dropped
    };
    static constexpr std::size_t kNone = -1;
    // A source's latest press, and where its latest down and up are in the queue.
    struct Track {
        Source source;
        std::size_t lastPress, lastDown, lastUp;
    };
    // Where in the queue the latest press of a group goes down.
    struct LatestDown {
        Source group;
        std::size_t down;
    };

    bool isHeld(Source source) const;
    // Drops from the queue the presses that newer ones make needless, and the ups that lift nothing.
    void coalesce();
    bool findPresses();
    Track& trackOf(Source source, std::size_t first);
    bool dropOvertakenPresses();
    void removeDropped();
    void applyInTurn();
    bool apply(InputEvent& event);
    bool applyToFinger(InputEvent& event);
    void beginTouch(const InputEvent& event);

    std::array<Switch, 3> buttons_;
    std::array<Switch, kKeyCount> keys_;
    Vec2 pointer_{0};
    std::vector<Touch> touches_;
    std::vector<InputEvent> queued_;
    std::vector<InputEvent> applied_;
    // Kept from frame to frame so that a steady frame allocates nothing.
    std::vector<Press> presses_;
    std::vector<Track> tracks_;
    std::vector<LatestDown> latestDowns_;
    std::vector<bool> dropped_;
    std::vector<Source> waitingGroups_;  // held up in this frame: all their later events wait too
};

}  // namespace gloam
