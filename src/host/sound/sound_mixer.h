#pragma once

#include <AL/alc.h>

#include <map>
#include <memory>
#include <span>
#include <vector>

#include "engine/base/log.h"
#include "host/sound/stream.h"

namespace gloam {

// Plays the engine's voices through OpenAL. There can be one at a time.
class SoundMixer final : public Mixer {
public:
    // It takes the device over, and stays silent if that is null. `attributes` are pairs for its context.
    SoundMixer(Log& log, ALCdevice* device, std::vector<ALCint> attributes = {});
    // One that plays into memory at that rate, in stereo, for tests: `render` hands it on.
    static std::unique_ptr<SoundMixer> intoMemory(Log& log, int rate);
    // The next samples of one that plays into memory, a left and a right each.
    void render(std::span<Vec2> samples);

    // Call every frame.
    void feed();

    void play(Voice voice, const SoundFile& sound, float fromSeconds, const Settings& settings) override;
    void change(Voice voice, const Settings& settings) override;
    void stop(Voice voice) override { playing_.erase(voice); }
    void finish(Voice voice) override;
    void setMasterVolume(float volume) override;

private:
    static void destroy(ALCcontext* context);
    void feed(std::map<Voice, Stream>& streams);

    Log& log_;
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device_;
    std::unique_ptr<ALCcontext, decltype(&destroy)> context_{nullptr, destroy};
    std::map<Voice, Stream> playing_;
    std::map<Voice, Stream> ringingOut_;
};

}  // namespace gloam
