// The mixer's refills, which run on the main thread between frames.
#include <sndfile.h>

#include "bench/bench.h"
#include "harness/temporary_folder.h"
#include "host/sound/sound_mixer.h"

namespace gloam::bench {
namespace {

constexpr int kRate = 48'000;

// An Ogg of one frame at the highest rate played, which a loop starts over 96,000 times in a chunk.
SoundFile oneFrame(const TemporaryFolder& folder) {
    SoundFile sound;
    sound.name = "sounds/one.ogg";
    sound.path = folder.path() / "one.ogg";
    SF_INFO format{0, SoundFile::kHighestRate, 1, SF_FORMAT_OGG | SF_FORMAT_VORBIS, 0, 0};
    SNDFILE* file = sf_open(sound.path.c_str(), SFM_WRITE, &format);
    const float sample = 0.5f;
    sf_writef_float(file, &sample, 1);
    sf_close(file);
    return sound;
}

// Each round plays half a second, the length of a chunk, and then times the refill that follows it.
void refillShortLoops(benchmark::State& state) {
    const TemporaryFolder folder;
    Log log([](Log::Level, std::string_view) {});
    const auto mixer = SoundMixer::intoMemory(log, kRate);
    const SoundFile sound = oneFrame(folder);
    for (Mixer::Voice voice = 1; voice <= 10; ++voice) mixer->play(voice, sound, 0, {.loop = true});
    std::vector<Vec2> played(kRate / 2);
    for (auto _ : state) {
        state.PauseTiming();
        mixer->render(played);
        state.ResumeTiming();
        mixer->feed();
    }
}

}  // namespace

void addSoundBenchmarks() {
    add("sound: refill ten loops of one frame at 192 kHz", refillShortLoops);
}

}  // namespace gloam::bench
