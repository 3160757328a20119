/*
 * Keeps a list of voices and turns it into calls on the mixer. Playing and stopping only edit the
 * list: a new voice is appended, an unwanted one is marked with an end. advance() moves delays,
 * positions and fades on and marks what has run out. flush() tells the mixer what differs from
 * what it was last sent, then erases the marked voices. A source keeps no pointer to its voice but
 * finds it through voiceOf(), since the list may move its elements.
 */
#include "engine/audio/audio.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/content/pack.h"
#include "engine/render/scenery.h"
#include "engine/world/world.h"

namespace gloam {
namespace {

constexpr float kHighestPitch = 10;
// A cue at the edge of the view is panned this far; beyond the edge it fades over this many half views.
constexpr float kPanAtEdge = 0.6f;
constexpr float kEarshot = 2;

}  // namespace

void AudioSource::onEnable() {
    if (autoplay) play();
}

void AudioSource::play() {
    // The old voice is only marked here, and voiceOf() skips marked ones, so the new voice is the
    // source's one live voice although both stay in the list until flush().
    stop();
    if (!clip || !enabled() || !object().active()) return;
    if (Audio::Voice* voice = audio().begin(*clip)) voice->source = this;
}

void AudioSource::stop() {
    if (Audio::Voice* voice = audio().voiceOf(*this)) voice->end = Audio::Voice::End::Stopped;
}

bool AudioSource::playing() const {
    return audio().voiceOf(*this) != nullptr;
}

Audio::Audio(World& world) : world_(world) {
    voices_.reserve(kMostVoices);
    // Each cue of the catalogue is counted from the start, so that its first play asks for no memory.
    for (const std::string_view cue : world.pack().cueNames()) timesPlayed_.emplace(cue, 0);
}

void Audio::playAt(std::string_view cue, Ref<Object> place, CueOptions options) {
    if (cue.empty()) return;
    // Requests are counted before anything can refuse them, so an unknown cue or one past the
    // limit counts too.
    if (const auto counted = timesPlayed_.find(cue); counted != timesPlayed_.end()) {
        ++counted->second;
    } else {
        timesPlayed_.emplace(cue, 1);
    }
    const Cue* entry = world_.pack().cue(cue);
    if (!entry) return world_.log().warning(fmt::format("sounds.yaml has no cue '{}'", cue));
    if (entry->files.empty()) return;

    const Sound sound = entry->files.size() == 1 ? entry->files.front() : world_.random().pick(entry->files);
    Voice* voice = begin(*sound, cue);
    if (!voice) return;
    voice->place = std::move(place);
    voice->settings = {entry->volume * options.volume, entry->pitch, 0, entry->loop};
    voice->delay = options.delay;
    voice->position = options.startTime > 0 ? options.startTime : 0;
}

void Audio::stop(std::string_view cue, float fadeTime) {
    for (Voice& voice : voices_) {
        if (cue.empty() || voice.cue != cue) continue;
        // A voice still in its delay has nothing to fade and ends at once. Otherwise the fade
        // falls by 1 / fadeTime a second, which is 2 for half a second, and of two fades the
        // faster wins.
        if (fadeTime > 0 && voice.delay <= 0) {
            voice.fadeRate = std::max(voice.fadeRate, 1 / fadeTime);
        } else {
            voice.end = Voice::End::Stopped;
        }
    }
}

int Audio::timesPlayed(std::string_view cue) const {
    const auto found = timesPlayed_.find(cue);
    return found == timesPlayed_.end() ? 0 : found->second;
}

void Audio::advance(float realSeconds) {
    for (Voice& voice : voices_) {
        if (voice.end != Voice::End::Not) continue;
        if (voice.delay > 0) {
            voice.delay -= realSeconds;
            continue;
        }
        // The time just passed was played with the settings last sent, so these count rather than
        // any set since.
        const Mixer::Settings settings = voice.sent.value_or(heard(voice));
        voice.position += realSeconds * settings.pitch;
        voice.fade -= realSeconds * voice.fadeRate;
        if (voice.fade <= 0) {
            voice.end = Voice::End::Stopped;
        } else if (!settings.loop && voice.position >= voice.sound->length()) {
            voice.end = Voice::End::Finished;
        } else if (voice.sound->length() > 0) {
            // A looping voice past its end starts over, so that 2.5 in a sound of 2 seconds
            // becomes 0.5. A length of 0 must stay out, as fmod would give not-a-number.
            voice.position = std::fmod(voice.position, voice.sound->length());
        }
    }
}

void Audio::stopCues() {
    for (Voice& voice : voices_) {
        if (!voice.cue.empty()) voice.end = Voice::End::Stopped;
    }
}

void Audio::flush() {
    Mixer& mixer = world_.platform().mixer;
    // The sent volume starts at -1, which the clamped master volume never is, so the first flush
    // sends it.
    if (std::exchange(sentMasterVolume_, masterVolume_) != masterVolume_)
        mixer.setMasterVolume(masterVolume_);

    for (Voice& voice : voices_) {
        if (voice.end != Voice::End::Not) {
            // A voice the mixer was never told of, such as one stopped during its delay, goes
            // without a call.
            if (voice.sent) voice.end == Voice::End::Stopped ? mixer.stop(voice.id) : mixer.finish(voice.id);
            continue;
        }
        if (voice.delay > 0) continue;
        const Mixer::Settings settings = heard(voice);
        if (!voice.sent) {
            mixer.play(voice.id, *voice.sound, voice.position, settings);
        } else if (voice.sent != settings) {
            mixer.change(voice.id, settings);
        }
        voice.sent = settings;
    }
    std::erase_if(voices_, [](const Voice& voice) { return voice.end != Voice::End::Not; });
}

Audio::Voice* Audio::begin(const SoundFile& sound, std::string_view cue) {
    // Those that have ended are counted until the frame's end, when they are let go.
    const auto ofCues = [](const Voice& voice) { return !voice.cue.empty(); };
    if (!cue.empty() && static_cast<std::size_t>(std::ranges::count_if(voices_, ofCues)) >= kMostVoices) {
        world_.log().warning(fmt::format(
            "the cue '{}' is not played: the audio holds {} voices of cues, its most", cue, kMostVoices));
        return nullptr;
    }
    if (sound.length() <= 0) world_.log().warning(fmt::format("{} cannot be decoded", sound.name));
    // Sources' voices can take the list past its reserved size, so the pointer returned is good
    // only until the next begin() or flush().
    Voice& voice = voices_.emplace_back();
    voice.id = ++lastId_;
    voice.sound = &sound;
    voice.cue = cue;
    return &voice;
}

Audio::Voice* Audio::voiceOf(const AudioSource& source) {
    const auto found = std::ranges::find_if(
        voices_, [&](const Voice& voice) { return voice.end == Voice::End::Not && voice.source.is(source); });
    return found == voices_.end() ? nullptr : &*found;
}

Mixer::Settings Audio::heard(const Voice& voice) const {
    Mixer::Settings settings = voice.settings;
    if (const AudioSource* source = voice.source.pointer()) {
        settings = {source->volume, source->pitch, source->pan, source->loop};
    }
    if (const auto cameras = world_.scenery().camerasOnScreen(); voice.place && !cameras.empty()) {
        // The view's x of 0 to 1 becomes -1 to 1: 0.5 gives 0, 1 gives 1 with a pan of 0.6 at full
        // volume, and 1.5 gives 2, which halves the volume.
        const float offCenter = 2 * cameras.front()->worldToViewport(voice.place->position()).x - 1;
        settings.pan = offCenter * kPanAtEdge;
        settings.volume *= clamp01(1 - (std::abs(offCenter) - 1) / kEarshot);
    }
    settings.volume = clamp01(settings.volume * voice.fade);
    // The comparison is false for not-a-number, which makes the pitch 0. std::clamp would let it
    // through, so the pan is tested for it separately.
    settings.pitch = settings.pitch > 0 ? std::min(settings.pitch, kHighestPitch) : 0;
    settings.pan = std::isnan(settings.pan) ? 0 : std::clamp(settings.pan, -1.0f, 1.0f);
    return settings;
}

}  // namespace gloam
