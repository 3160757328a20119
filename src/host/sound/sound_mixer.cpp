/*
 * Plays each voice as a stream of its own through one OpenAL context. `play` starts a stream,
 * `feed` keeps it supplied, and `finish` moves one that can ring out to a second map, where it
 * stays until it is silent. Without a context no stream is ever made, so the other calls find
 * nothing to act on. The macro has to come before alext.h, which declares the extension functions
 * only when it is set.
 */
#define AL_ALEXT_PROTOTYPES
#include "host/sound/sound_mixer.h"

#include <AL/alext.h>
#include <fmt/core.h>

namespace gloam {

SoundMixer::SoundMixer(Log& log, ALCdevice* device, std::vector<ALCint> attributes)
    : log_(log), device_(device, alcCloseDevice) {
    // Left on, headphones would get a simulated room in place of plain left and right.
    attributes.insert(attributes.end(), {ALC_HRTF_SOFT, ALC_FALSE, 0});
    // The context can fail to open even on a good device, and that too means silence.
    if (device) context_.reset(alcCreateContext(device, attributes.data()));
    if (context_) {
        alcMakeContextCurrent(context_.get());
    } else {
        log.info("There is no sound device, so the game plays in silence.");
    }
}

std::unique_ptr<SoundMixer> SoundMixer::intoMemory(Log& log, int rate) {
    return std::make_unique<SoundMixer>(
        log, alcLoopbackOpenDeviceSOFT(nullptr),
        std::vector<ALCint>{ALC_FREQUENCY, rate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                            ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
}

// Each Vec2 is one stereo frame, so 480 of them at a rate of 48000 are 10 ms.
void SoundMixer::render(std::span<Vec2> samples) {
    alcRenderSamplesSOFT(device_.get(), samples.data(), static_cast<ALCsizei>(samples.size()));
}

// A context must not be current when it is destroyed. The streams and this go before the device,
// as members are destroyed in reverse order.
void SoundMixer::destroy(ALCcontext* context) {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
}

void SoundMixer::feed() {
    feed(playing_);
    feed(ringingOut_);
    std::erase_if(ringingOut_, [](const auto& entry) { return !entry.second.isSounding(); });
}

// A sound that fails as it plays falls silent, and the rest play on.
void SoundMixer::feed(std::map<Voice, Stream>& streams) {
    for (auto entry = streams.begin(); entry != streams.end();) {
        try {
            entry->second.feed();
            ++entry;
        } catch (const std::exception& failure) {
            log_.warning(fmt::format("cannot play '{}' on: {}", entry->second.name(), failure.what()));
            // Erasing yields the next entry, so the loop steps forward only after a success.
            entry = streams.erase(entry);
        }
    }
}

void SoundMixer::play(Voice voice, const SoundFile& sound, float fromSeconds, const Settings& settings) {
    if (!context_) return;
    try {
        // A voice that is already playing is left as it is.
        playing_.try_emplace(voice, sound, fromSeconds, settings);
    } catch (const std::exception& failure) {
        // Out of memory too: no sound is worth ending the game for.
        log_.warning(fmt::format("cannot play '{}': {}", sound.name, failure.what()));
    }
}

void SoundMixer::change(Voice voice, const Settings& settings) {
    if (const auto found = playing_.find(voice); found != playing_.end()) found->second.change(settings);
}

void SoundMixer::finish(Voice voice) {
    auto finished = playing_.extract(voice);
    // The node moves between the maps, so the stream itself is neither copied nor moved. One that
    // cannot ring out ends here.
    if (finished && finished.mapped().canRingOut()) ringingOut_.insert(std::move(finished));
}

void SoundMixer::setMasterVolume(float volume) {
    if (context_) alListenerf(AL_GAIN, volume);
}

}  // namespace gloam
