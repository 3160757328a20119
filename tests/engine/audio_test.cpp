/*
 * Plays sources and named cues through the engine's Audio and checks the voices that arrive at the
 * stage's machine. Time has to pass by wait or frames between a call and a check.
 */
#include "support/stage.h"

namespace gloam {
namespace {

using testing::IsEmpty;

class Sounds : public testing::Test, public Stage {
protected:
    void SetUp() override {
        // One second long, the length that the times below are reckoned from.
        writeSound("sounds/second.wav", 1);
        write("sounds.yaml",
              "knock: sounds/second.wav\nwind: {file: sounds/second.wav, volume: 0.5, loop: true}");
        load(R"(
          - {name: Cam, components: {Camera: {size: 2.4}}}
          - {name: Radio, components: {AudioSource: {clip: sounds/second.wav}}})");
    }

    Audio& audio() { return world().audio(); }
    std::size_t voicesAfter(float seconds) {
        wait(seconds);
        return machine.voices.size();
    }
    // Of the only voice.
    Mixer::Settings heard() {
        // With no voice the test fails here but goes on with default settings, not reading from an
        // empty map.
        EXPECT_EQ(machine.voices.size(), 1);
        return machine.voices.empty() ? Mixer::Settings() : machine.voices.begin()->second.settings;
    }
};

TEST_F(Sounds, ASourcePlaysInRealTimeAtItsPitchAndRestarts) {
    AudioSource& radio = get<AudioSource>("Radio");
    // The stopped game clock must not stop the sound. At pitch 2 it lasts 0.5 seconds, so at 0.8
    // it is heard because of the restart at 0.4, and by 1.0 it is over.
    world().clock().setScale(0);
    radio.pitch = 2;
    radio.play();
    wait(0.4f);
    radio.play();
    // Above the range, so it is heard as 1.
    radio.volume = 7;
    wait(0.4f);
    EXPECT_EQ(heard(), (Mixer::Settings{1, 2, 0, false}));
    EXPECT_TRUE(radio.playing());
    EXPECT_EQ(voicesAfter(0.2f), 0);
    EXPECT_FALSE(radio.playing());
}

TEST_F(Sounds, ASourceFallsSilentWithItsObject) {
    AudioSource& radio = get<AudioSource>("Radio");
    radio.loop = radio.autoplay = true;
    object("Radio").setActive(false);
    radio.play();
    EXPECT_EQ(voicesAfter(0.1f), 0);
    object("Radio").setActive(true);
    // Autoplay starts it on activation, and the loop keeps it past its one second.
    EXPECT_EQ(voicesAfter(3), 1);
    object("Radio").destroy();
    EXPECT_EQ(voicesAfter(0.1f), 0);
}

TEST_F(Sounds, ACueWaitsItsDelayAndSkipsToItsStartTime) {
    // Skipping 0.7 leaves 0.3 seconds to hear, from 0.5 to 0.8: silent at 0.4, heard at 0.7, over
    // at 0.9.
    audio().play("knock", {.delay = 0.5f, .startTime = 0.7f});
    EXPECT_EQ(voicesAfter(0.4f), 0);
    EXPECT_EQ(voicesAfter(0.3f), 1);
    EXPECT_EQ(voicesAfter(0.2f), 0);

    audio().play("knock", {.delay = 0.2f});
    // A cue still in its delay is dropped at once, whatever the fade, but counts as played.
    audio().stop("knock", 5);
    EXPECT_EQ(voicesAfter(0.5f), 0);
    EXPECT_EQ(audio().timesPlayed("knock"), 2);
}

TEST_F(Sounds, ALoopingCueEndsByAFadeOrWithItsScene) {
    audio().play("wind");
    wait(2);
    audio().stop("wind", 1);
    wait(0.5f);
    // Half way through a fade from the cue's own 0.5.
    EXPECT_NEAR(heard().volume, 0.25f, 0.02f);
    EXPECT_EQ(voicesAfter(0.6f), 0);

    audio().play("wind");
    audio().setMasterVolume(-3);
    frames();
    world().loadScene("Test");
    EXPECT_EQ(voicesAfter(0.1f), 0);
    EXPECT_EQ(machine.masterVolume, 0);
}

TEST_F(Sounds, ACueAtAnObjectIsHeardFromWhereThatIs) {
    audio().playAt("knock", object("Radio"));
    // The cue follows the object after it has begun. Far off it is silent, yet keeps its voice.
    object("Radio").setX(-2);
    frames();
    EXPECT_LT(heard().pan, 0);
    EXPECT_EQ(heard().volume, 1);
    object("Radio").setX(99);
    frames();
    EXPECT_EQ(heard().volume, 0);
}

TEST_F(Sounds, CuesSoundUpToTheirMostWithOneWarningAndSourcesStillPlay) {
    // Looping cues, so none ends and makes room.
    for (std::size_t played = 0; played < 2 * Audio::kMostVoices; ++played) audio().play("wind");
    get<AudioSource>("Radio").play();
    frames();
    EXPECT_EQ(machine.voices.size(), Audio::kMostVoices + 1);
    EXPECT_THAT(warnings,
                testing::ElementsAre(testing::AllOf(testing::HasSubstr("'wind'"),
                                                    testing::HasSubstr(std::to_string(Audio::kMostVoices)))));
}

TEST_F(Sounds, AnUnknownCueIsOneWarning) {
    // An empty name is passed over without a word.
    for (const char* cue : {"", "thunder", "thunder"}) audio().play(cue);
    frames();
    EXPECT_THAT(machine.voices, IsEmpty());
    EXPECT_THAT(warnings, testing::ElementsAre(testing::HasSubstr("'thunder'")));
}

}  // namespace
}  // namespace gloam
