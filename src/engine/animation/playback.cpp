#include "engine/animation/playback.h"

#include <fmt/core.h>

namespace gloam {
namespace {

// A loop that goes round more often than this in one frame drops the rest of that frame's events.
constexpr int kMostPasses = 1000;

}  // namespace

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
    const int passes = before.loops() ? kMostPasses : 1;
    const unsigned jumps = jumps_;
    const unsigned activation = owner_.object().activation();

    for (int pass = 0; pass < passes && firstPass + pass <= to; ++pass) {
        for (std::size_t i = 0; i < events.size(); ++i) {
            const Clip::Event& event = events[forwards ? i : events.size() - 1 - i];
            const double share = double{event.time} / before.length();
            const double at = firstPass + pass + (forwards ? share : 1 - share);
            if (share > 1 || at < from || (at == from && before.moved)) continue;
            if (at > to || !owner_.object().active()) return;
            fire(*before.clip, event);
            // Once an event has sent the playhead elsewhere, only those of the same moment are still due.
            if (jumps != jumps_ || activation != owner_.object().activation()) to = at;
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
