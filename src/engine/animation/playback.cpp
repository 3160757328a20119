#include "engine/animation/playback.h"

#include <fmt/core.h>

#include <cmath>
#include <limits>
#include <vector>

namespace gloam {

void Playback::play(const Clip* clip, double position, float speed, float fadeSeconds) {
    // A fade that is cut short leaves a mixture which no clip describes: the next starts from it, frozen.
    outgoing_ = fading() ? Playhead() : head_;
    fadeElapsed_ = 0;
    fadeLength_ = fadeSeconds;
    if (fading()) rig_.beginBlend(outgoing_.clip, clip);
    head_.clip = clip;
    head_.speed = speed;
    seek(position);
}

void Playback::seek(double position) {
    head_.position = std::isfinite(position) ? position : 0;
    head_.moved = false;
    ++jumps_;
}

void Playback::advance(double seconds) {
    if (!std::isfinite(seconds)) seconds = 0;
    const Playhead before = head_;
    head_.move(seconds);
    const Playhead after = head_;

    if (fading()) {
        outgoing_.move(seconds);
        fadeElapsed_ = std::min(fadeElapsed_ + std::abs(seconds), fadeLength_);
        rig_.blendNumbers(outgoing_, after, static_cast<float>(fadeElapsed_ / fadeLength_));
    } else {
        rig_.writeNumbers(after);
    }
    rig_.writeSteps(after);
    if (before.clip && after.position != before.position) fireEvents(before, after.position);
}

namespace {

// The stretch of a clip that one frame plays, seen forwards: going backwards is going forwards with every
// position negated. A pass is one play through the clip, and begins at a whole position.
class Stretch {
public:
    Stretch(const Playhead& before, double reached)
        : events_(before.clip->events),
          length_(before.length()),
          loops_(before.loops()),
          forwards_(reached > before.position),
          movedBefore_(before.moved),
          from_(forwards_ ? before.position : -before.position),
          to_(forwards_ ? reached : -reached) {}

    std::size_t size() const { return events_.size(); }
    // The k-th event in the order of play.
    const Clip::Event& nth(std::size_t k) const { return events_[forwards_ ? k : events_.size() - 1 - k]; }
    // In lengths of the clip: past 1 for an event beyond its end, which never fires.
    double share(std::size_t k) const { return double{nth(k).time} / length_; }
    // Where the k-th event falls in the pass that begins at `pass`.
    double at(std::size_t k, double pass) const { return pass + (forwards_ ? share(k) : 1 - share(k)); }
    // Behind the playhead as the frame began, so fired by an earlier frame.
    bool passed(double position) const { return position < from_ || (position == from_ && movedBefore_); }
    double firstPass() const { return loops_ ? std::floor(from_) : forwards_ ? 0 : -1; }
    // As far as the frame plays.
    double to() const { return to_; }
    // Once an event has sent the playhead elsewhere, only those of the same moment are still due.
    void stopAt(double position) { to_ = position; }

    // The first event of the pass that is not passed, found by halving, as the passed ones come first.
    std::size_t firstDue(double pass) const {
        std::size_t k = 0;
        for (std::size_t end = size(); k < end;) {
            const std::size_t middle = k + (end - k) / 2;
            if (passed(at(middle, pass))) {
                k = middle + 1;
            } else {
                end = middle;
            }
        }
        return k;
    }

private:
    const std::vector<Clip::Event>& events_;
    double length_;
    bool loops_;
    bool forwards_;
    bool movedBefore_;
    double from_;
    double to_;
};

}  // namespace

void Playback::fireEvents(const Playhead& before, double reached) {
    if (before.clip->events.empty()) return;
    Stretch stretch(before, reached);
    const double firstPass = stretch.firstPass();
    // A loop's passes are bounded by the events they look at, as every pass but the first looks at one.
    const int passes = before.loops() ? std::numeric_limits<int>::max() : 1;
    const unsigned jumps = jumps_;
    const unsigned activation = owner_.object().activation();
    const auto sentElsewhere = [&] { return jumps != jumps_ || activation != owner_.object().activation(); };

    int looked = 0;
    for (int pass = 0; pass < passes && firstPass + pass <= stretch.to(); ++pass) {
        const double start = firstPass + pass;
        // Only the first pass can begin behind the playhead, with what earlier frames have fired.
        for (std::size_t k = pass == 0 ? stretch.firstDue(start) : 0; k < stretch.size(); ++k) {
            if (++looked > kMostEventsPerFrame) {
                return owner_.warn(
                    fmt::format("{} has more than {} events to fire in one frame, and drops the rest",
                                before.clip->name, kMostEventsPerFrame));
            }
            const double position = stretch.at(k, start);
            if (stretch.share(k) > 1 || stretch.passed(position)) continue;
            if (position > stretch.to() || !owner_.object().active()) return;
            fire(*before.clip, stretch.nth(k));
            if (sentElsewhere()) stretch.stopAt(position);
        }
    }
}

void Playback::fire(const Clip& clip, const Clip::Event& event) const {
    const Object& object = owner_.object();
    bool received = false;
    // By index, because a receiver may add components.
    for (std::size_t i = 0; i < object.components().size() && object.active(); ++i) {
        Component& component = *object.components()[i];
        if (const Method* method = component.kind().method(event.method)) {
            method->call(component, event.argument);
            received = true;
        }
    }
    if (!received)
        owner_.warn(fmt::format("{} calls '{}', which no component here has", clip.name, event.method));
}

}  // namespace gloam
