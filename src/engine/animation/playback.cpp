#include "engine/animation/playback.h"

#include <fmt/core.h>

#include <limits>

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

void Playback::fireEvents(const Playhead& before, double reached) {
    const auto& events = before.clip->events;
    if (events.empty()) return;

    // Going backwards is going forwards with every position negated.
    const bool forwards = reached > before.position;
    const double sign = forwards ? 1 : -1;
    const double from = sign * before.position;
    double to = sign * reached;
    const double firstPass = before.loops() ? std::floor(from) : forwards ? 0 : -1;
    // A loop's passes are bounded by the events they look at, as every pass but the first looks at one.
    const int passes = before.loops() ? std::numeric_limits<int>::max() : 1;
    const unsigned jumps = jumps_;
    const unsigned activation = owner_.object().activation();

    // The k-th event in the order of play, and where it falls in a pass that begins at `pass`.
    const auto nth = [&](std::size_t k) -> const Clip::Event& {
        return events[forwards ? k : events.size() - 1 - k];
    };
    const auto share = [&](std::size_t k) { return double{nth(k).time} / before.length(); };
    const auto at = [&](std::size_t k, double pass) { return pass + (forwards ? share(k) : 1 - share(k)); };
    const auto passed = [&](double position) {
        return position < from || (position == from && before.moved);
    };

    int looked = 0;
    for (int pass = 0; pass < passes && firstPass + pass <= to; ++pass) {
        const double start = firstPass + pass;
        // Only the first pass can begin behind the playhead, with what earlier frames have fired.
        std::size_t k = 0;
        for (std::size_t end = pass == 0 ? events.size() : 0; k < end;) {
            const std::size_t middle = k + (end - k) / 2;
            passed(at(middle, start)) ? k = middle + 1 : end = middle;
        }
        for (; k < events.size(); ++k) {
            if (++looked > kMostEventsPerFrame) {
                return owner_.warn(
                    fmt::format("{} has more than {} events to fire in one frame, and drops the rest",
                                before.clip->name, kMostEventsPerFrame));
            }
            const double position = at(k, start);
            if (share(k) > 1 || passed(position)) continue;
            if (position > to || !owner_.object().active()) return;
            fire(*before.clip, nth(k));
            // Once an event has sent the playhead elsewhere, only those of the same moment are still due.
            if (jumps != jumps_ || activation != owner_.object().activation()) to = position;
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
