/*
 * Writes short WAV tones into a temporary folder, plays them through a mixer that renders into
 * memory, and judges the result by its peaks and frequency. A test makes a file with tone(),
 * steers a voice by its number, and calls listen(), which both measures and moves playback on, so
 * each call hears a later stretch of the sound. Files that the mixer refuses are checked through
 * the lines its log gathers in warnings.
 */
#include "host/sound/sound_mixer.h"

#include <sys/stat.h>

#include <fstream>

#include "engine/base/files.h"
#include "support/stage.h"

namespace gloam {
namespace {

constexpr int kRate = 48000;
constexpr float kHertz = 400;

// The mixer on a device that renders into memory.
class Mixing : public testing::Test {
protected:
    struct Heard {
        Vec2 loudness{0};  // the peaks of the left and the right channel
        float hertz = 0;
    };

    // Writes a 400 Hz sine at a quarter of full scale, the same in every channel. The file is
    // named after the channel count, so another tone with the same count replaces the earlier
    // file.
    SoundFile tone(float seconds, int channels = 1) const {
        SoundFile sound;
        sound.path = folder.path() / (std::to_string(channels) + ".wav");
        SF_INFO format{0, kRate, channels, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 0, 0};
        SNDFILE* file = sf_open(sound.path.c_str(), SFM_WRITE, &format);
        std::vector<float> samples;
        for (int i = 0; i < truncated(seconds * kRate); ++i) {
            samples.insert(samples.end(), channels,
                           0.25f * std::sin(glm::two_pi<float>() * kHertz * i / kRate));
        }
        // This call counts single values, not frames, so the size of the interleaved vector is
        // right for stereo too.
        sf_write_float(file, samples.data(), std::ssize(samples));
        sf_close(file);
        return sound;
    }

    // Plays that long, and measures all but the first frames, in which a change is still fading in.
    Heard listen(float seconds = 0.3f) {
        constexpr int kSettlingFrames = 3;
        const int frames = truncated(seconds * 60);
        Heard heard;
        // One frame of the game: 48000 / 60 = 800 stereo samples.
        std::vector<Vec2> samples(kRate / 60);
        bool below = false;
        for (int frame = 0; frame < frames; ++frame) {
            mixer.feed();
            mixer.render(samples);
            if (frame < kSettlingFrames) continue;
            for (const Vec2& sample : samples) {
                // Only the positive half of the wave is measured; a sine peaks equally high on
                // both sides.
                heard.loudness = glm::max(heard.loudness, sample);
                // A step from below zero to above it is one cycle, scaled to a second. Of the 18
                // frames in 0.3 seconds 15 are measured, so a crossing adds 60 / 15 = 4 Hz, and
                // being one off stays within the tolerance of 8. Longer listening is finer: 5
                // seconds give about 0.2 Hz a crossing.
                if (std::exchange(below, sample.x < 0) && !below)
                    heard.hertz += 60.0f / (frames - kSettlingFrames);
            }
        }
        return heard;
    }
    // Judges the left channel alone, and uses up another 0.3 seconds of whatever plays.
    bool isSilent() { return listen().loudness.x < 0.001f; }

    TemporaryFolder folder;
    std::vector<std::string> warnings;
    // Stands after the warnings it appends to and before the mixer that reports to it, as members
    // are built in this order and destroyed in reverse.
    Log log{[this](Log::Level, std::string_view line) { warnings.emplace_back(line); }};
    std::unique_ptr<SoundMixer> owned = SoundMixer::intoMemory(log, kRate);
    SoundMixer& mixer = *owned;
};

TEST_F(Mixing, PitchAndVolumesAreHeard) {
    mixer.play(1, tone(5), 0, {});
    const Heard plain = listen();
    EXPECT_NEAR(plain.hertz, kHertz, 8);
    EXPECT_GT(plain.loudness.x, 0.1f);

    mixer.change(1, {.volume = 0.5f, .pitch = 1.5f});
    mixer.setMasterVolume(0.5f);
    const Heard changed = listen();
    EXPECT_NEAR(changed.hertz, 1.5f * kHertz, 8);
    // The two volumes multiply: 0.5 * 0.5 = 0.25.
    EXPECT_NEAR(changed.loudness.x / plain.loudness.x, 0.25f, 0.02f);

    mixer.setMasterVolume(0);
    EXPECT_TRUE(isSilent());
}

TEST_F(Mixing, APitchOfZeroHoldsTheSoundWhereItIs) {
    // Starting at 1.3 of 2 seconds leaves 0.7. The two rounds below use 0.3 each and the last
    // listen the remaining 0.1. If time ran on during a hold, its full second would already pass
    // the end and the next pitch check would hear nothing.
    mixer.play(1, tone(2), 1.3f, {.pitch = 0});
    for (int i = 0; i < 2; ++i) {
        EXPECT_LT(listen(1).loudness.x, 0.001f);
        mixer.change(1, {});
        EXPECT_NEAR(listen().hertz, kHertz, 8);
        mixer.change(1, {.pitch = 0});
    }
    mixer.change(1, {});
    listen();
    EXPECT_TRUE(isSilent());
}

TEST_F(Mixing, MonoAndStereoSoundsPan) {
    for (const int channels : {1, 2}) {
        mixer.play(channels, tone(2, channels), 0, {.pan = -1});
        const Vec2 left = listen().loudness;
        EXPECT_GT(left.x, 10 * left.y) << channels;
        mixer.change(channels, {.pan = 0.4f});
        const Vec2 right = listen().loudness;
        EXPECT_GT(right.y, 1.3f * right.x) << channels;
        // A partial pan must keep the left channel audible, not just favour the right.
        EXPECT_GT(right.x, 0.02f) << channels;
        mixer.stop(channels);
    }
}

TEST_F(Mixing, ALoopHasNoGapsAndAFinishedSoundRingsOut) {
    // The tone holds 0.2 * 400 = 80 whole cycles, so its end joins its start smoothly. A gap at
    // each of the many joins in 5 seconds would lose crossings and pull the frequency down.
    mixer.play(1, tone(0.2f), 0, {.loop = true});
    EXPECT_NEAR(listen(5).hertz, kHertz, 0.5f);
    mixer.stop(1);
    EXPECT_TRUE(isSilent());

    mixer.play(2, tone(0.2f), 0, {});
    mixer.finish(2);
    // Unlike stop, finish lets the remaining 0.2 seconds play: this call hears them out, and the
    // next finds silence.
    EXPECT_FALSE(isSilent());
    EXPECT_TRUE(isSilent());
    EXPECT_EQ(alGetError(), AL_NO_ERROR);
}

TEST_F(Mixing, AHeaderThatClaimsWhatTheMixerCannotPlayIsOnlyAWarning) {
    // The rate and the channel count of a real file, overwritten as a hostile one would.
    const auto claiming = [&](std::uint32_t rate, std::uint16_t channels) {
        const SoundFile sound = tone(0.1f);
        std::string bytes = readFile(sound.path, 1 << 20).bytes;
        // A WAV header of this form keeps the channel count in two bytes at 22 and the rate in
        // four at 24, lowest byte first.
        for (int i = 0; i < 2; ++i) bytes[22 + i] = static_cast<char>(channels >> 8 * i);
        for (int i = 0; i < 4; ++i) bytes[24 + i] = static_cast<char>(rate >> 8 * i);
        folder.write("hostile.wav", bytes);
        SoundFile hostile;
        hostile.name = "sounds/hostile.wav";
        hostile.path = folder.path() / "hostile.wav";
        return hostile;
    };
    // As the load would have said, had the file been so then.
    const std::vector<std::string> expected = {
        "cannot play 'sounds/hostile.wav': it plays at 2147483647 Hz; the mixer plays 1000 to 192000 Hz",
        "cannot play 'sounds/hostile.wav': it has 3 channels; the mixer plays mono or stereo",
    };
    Mixer::Voice voice = 0;
    for (const auto& [rate, channels] : {std::pair{2'147'483'647u, 2}, {2'147'483'647u, 1}, {48'000u, 3}}) {
        mixer.play(++voice, claiming(rate, static_cast<std::uint16_t>(channels)), 0, {.loop = true});
        mixer.feed();
    }
    // Three plays give two lines: the first two cases produce the same text, which is expected
    // once.
    EXPECT_EQ(warnings, expected);
}

TEST_F(Mixing, AShortLoopIsDecodedOnceAndPlaysOnFromMemory) {
    const SoundFile loop = tone(0.2f);
    mixer.play(1, loop, 0, {.loop = true});
    listen();
    // The 0.3 seconds just heard cover the whole 0.2 of the loop, so all of it has been decoded.
    // With the file emptied, what follows can only come from memory.
    std::ofstream(loop.path, std::ios::trunc).close();  // as the open file sees it
    const Heard heard = listen(2);
    EXPECT_NEAR(heard.hertz, kHertz, 1);
    EXPECT_GT(heard.loudness.x, 0.1f);
}

// A sound that was a file when it was loaded, and is a pipe by the time it first plays, would hold the game
// in the opening.
TEST_F(Mixing, WhatIsNoLongerAPlainFileIsRefusedWithoutWaitingOnIt) {
    SoundFile sound = tone(0.1f);
    sound.name = "sounds/swapped.wav";
    std::filesystem::remove(sound.path);
    ASSERT_EQ(::mkfifo(sound.path.c_str(), 0666), 0);
    // Nothing writes to the pipe, so an ordinary blocking open for reading would hang the test
    // here.
    mixer.play(1, sound, 0, {.loop = true});
    EXPECT_THAT(warnings, testing::ElementsAre("cannot play 'sounds/swapped.wav': it is not a plain file"));
    EXPECT_EQ(sound.length(), 0);
    EXPECT_EQ(SoundFile::fault(sound.path), "is not a plain file");
}

TEST_F(Mixing, AnUnplayableFileIsOnlyAWarning) {
    mixer.play(1, SoundFile(), 0, {});
    // The voice never started, yet changing and finishing it must add no second warning.
    mixer.change(1, {.volume = 0.5f});
    mixer.finish(1);
    EXPECT_EQ(log.warnings(), 1);
}

}  // namespace
}  // namespace gloam
