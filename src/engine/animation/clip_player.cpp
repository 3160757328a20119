/*
 * Plays one named clip at a time, with a queue of names to follow it. Requests look up their entry
 * through find, which first stops everything if the object's activation has changed, and begin
 * hands the clip to the playback. onAnimate advances it and, once it has ended and no fade is
 * running, begins the next in the queue or stops. Speed and start position are kept in the entry,
 * so both can be set before the clip plays.
 */
#include "engine/animation/clip_player.h"

#include "engine/animation/names.h"

namespace gloam {

void ClipSet::read(ContentReader& reader, const Node& node) {
    if (!reader.expectMap(node)) return;
    entries.clear();
    for (const auto& [name, value] : node.entries) {
        if (value->isNothing()) reader.mismatch(*value, "a clip");
        if (const Clip* clip = Clip::read(reader, *value)) entries.push_back({name->text, clip, 1, {}});
    }
}

void ClipPlayer::crossFade(std::string_view name, float seconds) {
    ClipSet::Entry* entry = find(name);
    if (!entry) return;
    // onEnable reads this, so that autoplay does not override a clip chosen while the player was
    // off.
    chosenWhileOff_ = !live();
    // An event at the very end may play its own clip again.
    if (playing(name) && !playback_.head().ended()) return;
    queued_.clear();
    begin(*entry, seconds);
}

void ClipPlayer::queue(std::string_view name) {
    if (!playing()) return play(name);
    // An unknown name is left out here, at the cost of a warning, and never reaches the queue.
    if (find(name)) queued_.emplace_back(name);
}

void ClipPlayer::setSpeed(std::string_view name, float speed) {
    ClipSet::Entry* entry = find(name);
    if (!entry) return;
    entry->speed = speed;
    if (playing(name)) playback_.setSpeed(speed);
}

void ClipPlayer::setTime(std::string_view name, float seconds) {
    // Seconds become a share of the length: 0.5 in a clip of 2 seconds is 0.25.
    if (ClipSet::Entry* entry = find(name)) seek(*entry, double{seconds} / Playhead{entry->clip}.length());
}

void ClipPlayer::setNormalisedTime(std::string_view name, float share) {
    if (ClipSet::Entry* entry = find(name)) seek(*entry, share);
}

void ClipPlayer::onCreate() {
    for (const ClipSet::Entry& entry : clips.entries) playback_.prepare(entry.clip);
}

void ClipPlayer::onEnable() {
    catchUp();
    if (!std::exchange(chosenWhileOff_, false) && autoplay) playDefault();
}

void ClipPlayer::onAnimate() {
    if (!playing()) return;
    playback_.advance(frameTime());
    // Advancing may call events, and their methods may stop the player, so playing is asked again.
    if (!playing() || !playback_.head().ended() || playback_.fading()) return;

    ClipSet::Entry* next = queued_.empty() ? nullptr : find(queued_.front());
    if (!next) return stop();
    queued_.erase(queued_.begin());
    // crossFade would clear the rest of the queue, so the clip is begun directly.
    begin(*next, 0);
}

// Every request starts here, so this is also where a deactivation is noticed.
ClipSet::Entry* ClipPlayer::find(std::string_view name) {
    catchUp();
    const auto found = findNamed(clips.entries, "clip", name, [&](auto problem) { warn(problem); });
    return found ? &clips.entries[*found] : nullptr;
}

void ClipPlayer::begin(ClipSet::Entry& entry, float fadeSeconds) {
    current_ = entry.name;
    // A stored start is used up by one playing. Without it, a negative speed starts at the end,
    // position 1, and others at 0.
    const double position = std::exchange(entry.startAt, std::nullopt).value_or(entry.speed < 0 ? 1 : 0);
    playback_.play(entry.clip, position, entry.speed, fadeSeconds);
}

void ClipPlayer::seek(ClipSet::Entry& entry, double position) {
    // A clip that does not loop has nothing beyond its ends, so 1.5 becomes 1; a looping one keeps
    // the value.
    if (!entry.clip->loop) position = std::clamp(position, 0.0, 1.0);
    if (playing(entry.name)) {
        playback_.seek(position);
    } else {
        entry.startAt = position;
    }
}

void ClipPlayer::stop() {
    current_.reset();
    queued_.clear();
    chosenWhileOff_ = false;
    playback_.stop();
}

void ClipPlayer::catchUp() {
    // The exchange notes the new activation while comparing the old one, so one change causes one
    // stop.
    if (std::exchange(activation_, object().activation()) != object().activation()) stop();
}

}  // namespace gloam
