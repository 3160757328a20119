#include "engine/input/input.h"

namespace gloam {

using What = InputEvent::What;
using Phase = Touch::Phase;

namespace {

bool isDown(What what) {
    return what == What::FingerDown || what == What::ButtonDown || what == What::KeyDown;
}

bool isUp(What what) {
    return what == What::FingerUp || what == What::ButtonUp || what == What::KeyUp;
}

}  // namespace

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

    coalesce();
    applyInTurn();
}

Input::Source Input::Source::of(const InputEvent& event) {
    using enum Family;
    if (event.what == What::Hover) return {Pointer, 0};
    return {event.what <= What::FingerUp ? Finger : event.what <= What::ButtonUp ? Button : Key, event.which};
}

// Applies what it can, in order. Once one event of a group has to wait, the rest of that group waits behind
// it, for the next frame.
void Input::applyInTurn() {
    applied_.clear();
    waitingGroups_.clear();
    std::size_t waiting = 0;
    for (InputEvent& event : queued_) {
        const Source group = Source::of(event).group();
        const bool heldUp = std::ranges::find(waitingGroups_, group) != waitingGroups_.end();
        if (!heldUp && apply(event)) {
            applied_.push_back(event);
            continue;
        }
        if (!heldUp) waitingGroups_.push_back(group);
        queued_[waiting++] = event;
    }
    queued_.erase(queued_.begin() + static_cast<std::ptrdiff_t>(waiting), queued_.end());
}

void Input::coalesce() {
    dropped_.assign(queued_.size(), false);
    const bool strayUps = findPresses();
    const bool overtaken = dropOvertakenPresses();
    if (strayUps || overtaken) removeDropped();
}

// Finds each press, with its up if that has come; a down before the up only moves the same finger, or holds
// the same key. A second up with no down since the first lifts nothing, and would only hold up its group
// for a frame: it is marked to be dropped. True if any is.
bool Input::findPresses() {
    presses_.clear();
    tracks_.clear();
    bool any = false;
    for (std::size_t i = 0; i < queued_.size(); ++i) {
        const InputEvent& event = queued_[i];
        if (!isDown(event.what) && !isUp(event.what)) continue;
        Track& track = trackOf(Source::of(event), i);
        Press* const last = track.lastPress == kNone ? nullptr : &presses_[track.lastPress];
        const bool open = last && last->up == kNone;
        if (isDown(event.what)) {
            track.lastDown = i;
            if (open) continue;
            track.lastPress = presses_.size();
            presses_.push_back({track.source, i, kNone, false});
            continue;
        }
        if (open) last->up = i;
        if (track.lastUp != kNone && (track.lastDown == kNone || track.lastDown < track.lastUp)) {
            dropped_[i] = true;
            any = true;
        }
        track.lastUp = i;
    }
    return any;
}

// The track of a source, begun at its first down or up in the queue. One that is down already goes on with
// a press that has begun, which stays.
Input::Track& Input::trackOf(Source source, std::size_t first) {
    const auto found = std::ranges::find(tracks_, source, &Track::source);
    if (found != tracks_.end()) return *found;
    Track& track = tracks_.emplace_back(Track{source, kNone, kNone, kNone});
    if (isHeld(source)) {
        track.lastPress = presses_.size();
        presses_.push_back({source, first, kNone, true});
    }
    return track;
}

// A press that has its up, and that a later down of its group follows, is marked to be dropped with all of
// its source's events in between. True if any is.
bool Input::dropOvertakenPresses() {
    latestDowns_.clear();
    bool any = false;
    // From the newest press back. The first of each group that is met is its latest.
    for (auto press = presses_.rbegin(); press != presses_.rend(); ++press) {
        if (press->begun) continue;
        const Source group = press->source.group();
        const auto latest = std::ranges::find(latestDowns_, group, &LatestDown::group);
        if (latest == latestDowns_.end()) {
            latestDowns_.push_back({group, press->down});
            continue;
        }
        if (press->up == kNone || press->up > latest->down) continue;
        for (std::size_t i = press->down; i <= press->up; ++i) {
            if (Source::of(queued_[i]) == press->source) dropped_[i] = true;
        }
        any = true;
    }
    return any;
}

void Input::removeDropped() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < queued_.size(); ++i) {
        if (!dropped_[i]) queued_[kept++] = queued_[i];
    }
    queued_.erase(queued_.begin() + static_cast<std::ptrdiff_t>(kept), queued_.end());
}

bool Input::isHeld(Source source) const {
    const auto index = static_cast<std::size_t>(source.which);
    if (source.family == Source::Family::Button) return buttons_[index].held;
    if (source.family == Source::Family::Key) return keys_[index].held;
    return std::ranges::find(touches_, source.which, &Touch::finger) != touches_.end();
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
