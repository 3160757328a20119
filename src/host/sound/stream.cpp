#include "host/sound/stream.h"

#include <AL/alext.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>

#include "engine/base/files.h"

namespace gloam {
namespace {

// Enough is queued to last through the loading of a scene. A chunk is measured in time, and the rates that
// are played are bounded, so that none takes more than 1.5 MB whatever a header claims.
constexpr double kChunkSeconds = 0.5;
constexpr int kQueuedChunks = 4;
constexpr float kHighestPitch = 10;
// A file longer than a chunk starts over once in a chunk at most, as the 92 of the bundled game's 119 sounds
// that are do; one that gives a frame or none at each try, whatever its header says, would otherwise hold
// the frame up for as long as the chunk has frames. The other 27 are decoded once, 64 KB each at most
// (768 KB at the highest rate, in stereo).
constexpr int kMostStartsInAChunk = 2;
// In degrees from straight ahead: where OpenAL has a mono sound in one speaker alone, and where it has the
// channels of a stereo one.
constexpr float kMonoSide = 60;
constexpr float kStereoSide = 30;

}  // namespace

// Opened once without waiting, and checked as the load checked it: a pipe put in its place since is refused,
// and what plays is what was measured.
Stream::Stream(const SoundFile& sound, float fromSeconds, const Mixer::Settings& settings)
    : name_(sound.name), opened_(openRegular(sound.path)), settings_(settings) {
    if (!opened_) throw std::runtime_error(errno == EINVAL ? "it is not a plain file" : std::strerror(errno));
    if (const auto fault = SoundFile::fault(opened_.get())) throw std::runtime_error("it " + *fault);
    if (::lseek(opened_.get(), 0, SEEK_SET) == 0)
        file_.reset(sf_open_fd(opened_.get(), SFM_READ, &format_, SF_FALSE));
    if (!file_) throw std::runtime_error(sf_strerror(nullptr));
    // Checked at load too, but a file may change after that, and the decoder reads further than the check.
    if (format_.channels < 1 || format_.channels > SoundFile::kMostChannels)
        throw std::runtime_error("it is neither mono nor stereo");
    if (format_.samplerate < SoundFile::kLowestRate || format_.samplerate > SoundFile::kHighestRate)
        throw std::runtime_error(
            fmt::format("it plays at {} Hz, which the mixer cannot", format_.samplerate));
    alGenSources(1, &source_);
    if (!alIsSource(source_)) throw std::runtime_error("too many sounds are playing");

    const sf_count_t first = std::clamp<sf_count_t>(
        truncated(static_cast<double>(fromSeconds) * format_.samplerate), 0, format_.frames);
    if (format_.frames <= chunkFrames()) {
        decoded_.resize(static_cast<std::size_t>(format_.frames * format_.channels));
        const sf_count_t frames =
            std::max<sf_count_t>(sf_readf_float(file_.get(), decoded_.data(), format_.frames), 0);
        decoded_.resize(static_cast<std::size_t>(frames * format_.channels));
        decodedAt_ = std::min(first, frames);
        file_.reset();
        opened_ = Descriptor();
    } else if (first > 0) {
        sf_seek(file_.get(), first, SEEK_SET);
    }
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

sf_count_t Stream::chunkFrames() const {
    return static_cast<sf_count_t>(std::ceil(kChunkSeconds * format_.samplerate));
}

void Stream::queueChunk() {
    const sf_count_t wanted = chunkFrames();
    samples_.resize(static_cast<std::size_t>(wanted * format_.channels));
    const sf_count_t frames = file_ ? readFile(wanted) : copyDecoded(wanted);
    if (frames <= 0) return;

    ALuint chunk = 0;
    alGenBuffers(1, &chunk);
    alBufferData(chunk, format_.channels == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32,
                 samples_.data(), static_cast<ALsizei>(frames * format_.channels * sizeof(float)),
                 format_.samplerate);
    alSourceQueueBuffers(source_, 1, &chunk);
}

sf_count_t Stream::readFile(sf_count_t wanted) {
    sf_count_t frames = std::max<sf_count_t>(sf_readf_float(file_.get(), samples_.data(), wanted), 0);
    for (int start = 0; frames < wanted && settings_.loop && start < kMostStartsInAChunk; ++start) {
        if (sf_seek(file_.get(), 0, SEEK_SET) != 0) break;
        const sf_count_t more =
            sf_readf_float(file_.get(), &samples_[frames * format_.channels], wanted - frames);
        if (more <= 0) break;
        frames += more;
        startedOver_ = true;
    }
    return frames;
}

// A loop is laid out once from where it stands, and then what is laid out is doubled until the chunk is
// full: a few copies, however short the sound.
sf_count_t Stream::copyDecoded(sf_count_t wanted) {
    const sf_count_t length = std::ssize(decoded_) / format_.channels;
    const sf_count_t left = length - decodedAt_;
    const auto copy = [&](const float* from, sf_count_t frames, sf_count_t to) {
        std::copy_n(from, frames * format_.channels, samples_.data() + to * format_.channels);
    };
    const float* const at = decoded_.data() + decodedAt_ * format_.channels;
    if (!settings_.loop || length == 0) {
        const sf_count_t frames = std::min(wanted, left);
        copy(at, frames, 0);
        decodedAt_ += frames;
        return frames;
    }
    const sf_count_t turn = std::min(wanted, length);
    copy(at, std::min(turn, left), 0);
    if (turn > left) copy(decoded_.data(), turn - left, left);
    for (sf_count_t done = turn; done < wanted; done *= 2)
        copy(samples_.data(), std::min(done, wanted - done), done);
    startedOver_ = startedOver_ || wanted >= left;
    decodedAt_ = (decodedAt_ + wanted) % length;
    return wanted;
}

void Stream::freeHeardChunks() {
    for (ALint left = property(AL_BUFFERS_PROCESSED); left > 0; --left) {
        ALuint chunk = 0;
        alSourceUnqueueBuffers(source_, 1, &chunk);
        alDeleteBuffers(1, &chunk);
    }
}

}  // namespace gloam
