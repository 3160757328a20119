#include "host/sound/stream.h"

#include <AL/alext.h>
#include <fmt/core.h>

#include <array>
#include <cmath>

namespace gloam {
namespace {

// Enough is queued to last through the loading of a scene. A chunk is measured in time, and the rates that
// are played are bounded, so that none takes more than 1.5 MB whatever a header claims.
constexpr double kChunkSeconds = 0.5;
constexpr int kQueuedChunks = 4;
constexpr float kHighestPitch = 10;
// In degrees from straight ahead: where OpenAL has a mono sound in one speaker alone, and where it has the
// channels of a stereo one.
constexpr float kMonoSide = 60;
constexpr float kStereoSide = 30;

}  // namespace

Stream::Stream(const SoundFile& sound, float fromSeconds, const Mixer::Settings& settings)
    : name_(sound.name),
      file_(sf_open(sound.path.c_str(), SFM_READ, &format_), sf_close),
      settings_(settings) {
    if (!file_) throw std::runtime_error(sf_strerror(nullptr));
    // Checked at load too, but a file may change after that, and the decoder reads further than the check.
    if (format_.channels < 1 || format_.channels > SoundFile::kMostChannels)
        throw std::runtime_error("it is neither mono nor stereo");
    if (format_.samplerate < SoundFile::kLowestRate || format_.samplerate > SoundFile::kHighestRate)
        throw std::runtime_error(
            fmt::format("it plays at {} Hz, which the mixer cannot", format_.samplerate));
    alGenSources(1, &source_);
    if (!alIsSource(source_)) throw std::runtime_error("too many sounds are playing");

    const sf_count_t first = truncated(static_cast<double>(fromSeconds) * format_.samplerate);
    if (first > 0) sf_seek(file_.get(), std::min(first, format_.frames), SEEK_SET);
    change(settings);
    feed();
}

Stream::~Stream() {
    alSourceStop(source_);
    freeHeardChunks();
    alDeleteSources(1, &source_);
}

void Stream::change(const Mixer::Settings& settings) {
    settings_ = settings;
    alSourcef(source_, AL_GAIN, clamp01(settings.volume));
    pan(std::isnan(settings.pan) ? 0 : std::clamp(settings.pan, -1.0f, 1.0f));
    if (isHeld()) return alSourcePause(source_);
    alSourcef(source_, AL_PITCH, std::min(settings.pitch, kHighestPitch));
}

void Stream::feed() {
    if (isHeld()) return;
    // Asked first: a source that stops after its chunks were counted would play the last of them again.
    const bool sounding = isSounding();
    freeHeardChunks();
    if (property(AL_BUFFERS_QUEUED) < kQueuedChunks) queueChunk();
    if (!sounding && property(AL_BUFFERS_QUEUED) > 0) alSourcePlay(source_);
}

ALint Stream::property(ALenum name) const {
    ALint value = 0;
    alGetSourcei(source_, name, &value);
    return value;
}

void Stream::pan(float toRight) const {
    if (format_.channels == 1) {
        const float angle = glm::radians(toRight * kMonoSide);
        return alSource3f(source_, AL_POSITION, std::sin(angle), 0, -std::cos(angle));
    }
    // The far channel crosses over to the near one. These angles count to the left.
    const auto angle = [&](float side) {
        return glm::radians(std::clamp(side - 2 * toRight, -1.0f, 1.0f) * kStereoSide);
    };
    alSourcefv(source_, AL_STEREO_ANGLES, std::array{angle(1), angle(-1)}.data());
}

void Stream::queueChunk() {
    const auto wanted = static_cast<sf_count_t>(std::ceil(kChunkSeconds * format_.samplerate));
    samples_.resize(wanted * format_.channels);
    sf_count_t frames = sf_readf_float(file_.get(), samples_.data(), wanted);
    while (frames < wanted && settings_.loop && sf_seek(file_.get(), 0, SEEK_SET) == 0) {
        const sf_count_t more =
            sf_readf_float(file_.get(), &samples_[frames * format_.channels], wanted - frames);
        if (more <= 0) break;
        frames += more;
        startedOver_ = true;
    }
    if (frames <= 0) return;

    ALuint chunk = 0;
    alGenBuffers(1, &chunk);
    alBufferData(chunk, format_.channels == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32,
                 samples_.data(), static_cast<ALsizei>(frames * format_.channels * sizeof(float)),
                 format_.samplerate);
    alSourceQueueBuffers(source_, 1, &chunk);
}

void Stream::freeHeardChunks() {
    for (ALint left = property(AL_BUFFERS_PROCESSED); left > 0; --left) {
        ALuint chunk = 0;
        alSourceUnqueueBuffers(source_, 1, &chunk);
        alDeleteBuffers(1, &chunk);
    }
}

}  // namespace gloam
