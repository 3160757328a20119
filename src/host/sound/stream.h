#pragma once

#include <AL/al.h>
#include <sndfile.h>

#include <memory>
#include <vector>

#include "engine/base/descriptor.h"
#include "engine/content/assets.h"
#include "engine/platform/platform.h"

namespace gloam {

// One playing sound: an OpenAL source fed from its file a little ahead of the ear, so that neither the
// time it takes to start nor its memory depends on its length. A sound shorter than a chunk is decoded
// once, and looped from memory.
class Stream {
public:
    // Throws when the file cannot be played.
    Stream(const SoundFile& sound, float fromSeconds, const Mixer::Settings& settings);
    Stream(const Stream&) = delete;
    ~Stream();

    const std::string& name() const { return name_; }
    void change(const Mixer::Settings& settings);
    // Call every frame. Throws when the file can be played no further.
    void feed();
    // Whether it can still come to an end by itself, without starting over or waiting to be let go.
    bool canRingOut() const { return !startedOver_ && !settings_.loop && !isHeld(); }
    bool isSounding() const { return property(AL_SOURCE_STATE) == AL_PLAYING; }

private:
    bool isHeld() const { return !(settings_.pitch > 0); }
    ALint property(ALenum name) const;
    void pan(float toRight) const;
    sf_count_t chunkFrames() const;
    void queueChunk();
    // Each fills the start of samples_ with that many frames at most, and says how many.
    sf_count_t readFile(sf_count_t wanted);
    sf_count_t copyDecoded(sf_count_t wanted);
    void freeHeardChunks();

    std::string name_;  // within the pack
    Descriptor opened_;
    SF_INFO format_{};
    std::unique_ptr<SNDFILE, decltype(&sf_close)> file_{nullptr, sf_close};  // none once decoded
    std::vector<float> decoded_;                                             // all of a short sound
    sf_count_t decodedAt_ = 0;                                               // the next frame of it
    Mixer::Settings settings_;
    ALuint source_ = 0;
    std::vector<float> samples_;
    bool startedOver_ = false;
};

}  // namespace gloam
