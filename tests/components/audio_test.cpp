/*
 * Runs the sound components inside small simulated scenes and checks the volumes, cue counts and
 * mixer voices that result. The Sounds fixture writes clips, a cue list and scenes to disk, a test
 * loads its objects, and a script then moves time on and compares properties. What a script does
 * not compare is read from machine.voices, which holds the voices that are sounding. Times in the
 * scripts add up from the load, so a changed wait shifts each later expectation.
 */
#include "support/room.h"

namespace gloam {
namespace {

// A room that has the cues "a", "b" and "c", and the scenes "Menu" and "Game".
class Sounds : public testing::Test, public Room {
protected:
    // The files are written here because they must exist before a test body calls load. A length
    // of 60 outlasts the waits below, so a voice that vanishes was stopped and did not run out.
    Sounds() {
        writeSound("long.wav", 60);
        writeSound("other.wav", 60);
        // Three cues share one clip, so tests tell them apart by cue name, as in played:a, and not
        // by file.
        write("sounds.yaml", "{a: long.wav, b: long.wav, c: long.wav}");
        writeScene("Menu");
        writeScene("Game");
    }
};

// The delay counts from the enabling, not from the load: 3 s pass while the component is off, yet
// 2 s after it is switched on the volume is still full. One second of fading then takes away 0.5,
// which leaves about 1 s until silence, hence the limit of 1.1.
TEST_F(Sounds, AFadeOutResetsTheVolumeWhileDisabledAndReportsSilence) {
    writeScene("Ending",
               "[{name: End, components: {FadeOutAudio: {enabled: false, delay: 2, FadeSpeed: 50}}}]");
    load();
    play(R"(
        set volume 0
        scene Ending
        wait 3
        set End:FadeOutAudio.enabled true
        wait 2
        expect volume == 1
        wait 1
        expect End:FadeOutAudio.Volume == 0.5 +- 0.03
        until End:FadeOutAudio.Volume < 0.01 within 1.1
    )");
}

TEST_F(Sounds, FadesInStepByTheFrame) {
    load(R"(
        - {name: Scene, components: {FadeInAudio: {delay: 1, FadeSpeed: 600}}}
        - {name: Hum, components: {AudioSource: {}, FadeInAudioSource: {FadeInn: true, WaitSecBefore: 1, FadeSpeed: 3}}})");
    // Both components wait 1 s, so nothing has risen at 0.9 s. At 1.45 s the overall volume is
    // halfway. At 2.15 s both read exactly 1, so neither fade runs past full volume.
    play(R"(
        wait 0.9
        expect volume == 0
        expect Hum:AudioSource.volume == 0
        wait 0.55
        expect volume == 0.5 +- 0.01
        wait 0.7
        expect volume == 1
        expect Hum:AudioSource.volume == 1
    )");
}

TEST_F(Sounds, SomePlayersActOnEveryEnableAndOthersOnlyOnce) {
    load(R"(
        - name: Noise
          components:
            AnimAudios: {PlayAudio1: true, AudioName1: a, AudioName2: c}
            PlayAudioAnim: {AudioName: a}
            PlayAudioOnEnable: {AudioName: a}
            AudioOnEnable: {AudioName: b}
            playAudio: {AudioName: b})");
    // AudioOnEnable switches itself off, and the script waits for that before it sets it on again
    // while the object is inactive, so that one activation enables all the players together. Three
    // players name cue a, and two activations make 6. The two that name b give 2 in total, so they
    // do not both repeat. AnimAudios names c but has only PlayAudio1 set, so c stays at 0.
    play(R"(
        until Noise:AudioOnEnable.enabled == false within 2.1
        set Noise:active false
        set Noise:AudioOnEnable.enabled true
        set Noise:active true
        frames 2
        expect played:a == 6
        expect played:b == 2
        expect played:c == 0
    )");
}

TEST_F(Sounds, ACueStopsWhenTheDialogueIsOver) {
    load(R"(
        - name: Talk
          components:
            Dialogue: {enabled: false}
            playAudio: {AudioName: a}
            StopAudioIfDialogFinished: {AudioName: a, FadeTime: 0.2})");
    // The 2 s show that the cue keeps sounding while the dialogue is unfinished. Setting Finished
    // then starts a fade of 0.2 s, and 0.8 s is ample for the voice to be gone.
    wait(2);
    EXPECT_EQ(machine.voices.size(), 1u);
    play("set Talk:Dialogue.Finished true\nwait 0.8");
    EXPECT_THAT(machine.voices, testing::IsEmpty());
}

TEST_F(Sounds, ASoundThatIsNotInTheListPlaysNothing) {
    load(R"(
        - name: Box
          components: {AudioSource: {}, PlayRandomAudio: {}, PlayAudioSources: {Audio: [long.wav, other.wav]}})");
    // The list has two entries, with the indices 0 and 1. The calls with 2 and -1 miss it by one
    // on either side and must start no voice, and PlayRandomAudio, which has no list, stays silent
    // too.
    play(
        "call Box:PlayAudioSources.PlayAudioSource 2\ncall Box:PlayAudioSources.PlayAudioSource -1\nframes "
        "1");
    EXPECT_THAT(machine.voices, testing::IsEmpty());
    play("call Box:PlayAudioSources.PlayAudioSource 1\nframes 1");
    ASSERT_EQ(machine.voices.size(), 1u);
    // Index 1 is the second entry, so counting starts at 0.
    EXPECT_EQ(machine.voices.begin()->second.sound, "other.wav");
}

TEST_F(Sounds, StepsSplashOnlyInTheWater) {
    load(R"(
        - {name: Pool, position: [2, 0], components: {BoxCollider: {trigger: true}, FootSound: {Player: Player}}})");
    // The walk to x 5 leads through the pool at x 2, so the script first waits for the water sound
    // and then for the ordinary one.
    play(R"(
        tap world 5 0
        until Player:PlayerFoot.AudioWalk == "walkwater" within 2
        until Player:PlayerFoot.AudioRun == "run" within 2
    )");
}

TEST_F(Sounds, MenuMusicPlaysOnAcrossScenesUntilItIsEnded) {
    // Each round loads the scene anew and ends with no voices, which the count of 2 after the next
    // load depends on. The music ends either on entering the scene named by DestroyLevel2 or when
    // DeleteBul is set.
    for (const char* ending : {"scene Game", "set Music:MusicManager.DeleteBul true"}) {
        SCOPED_TRACE(ending);
        load(R"(
            - name: Music
              components:
                MusicManager: {SoundClip: long.wav, SoundClip2: other.wav, MizaneSeda: 0.5, DestroyLevel2: Game,
                               objectt: Music})");
        ASSERT_EQ(machine.voices.size(), 2u);
        // The voices are ordered by key and later ones have greater keys, so the first is the
        // steady music and the last is the newest recurring sound.
        const Mixer::Voice music = machine.voices.begin()->first;
        const Mixer::Voice firstRecurrence = machine.voices.rbegin()->first;
        play("scene Menu\nwait 14");
        // The clips would still be sounding after 14 s, so a count of 2 means that the earlier
        // recurring voice ended when the next began.
        ASSERT_EQ(machine.voices.size(), 2u);
        EXPECT_EQ(machine.voices.at(music).settings, (Mixer::Settings{0.5f, 0.92f, 0, true}));
        // The recurring sound has come round again since the load.
        EXPECT_GT(machine.voices.rbegin()->first, firstRecurrence);
        // The pitch varies from play to play, so any value from 0.4 to 0.9 passes.
        EXPECT_NEAR(machine.voices.rbegin()->second.settings.pitch, 0.65f, 0.25f);
        play(ending);
        play("frames 2\nexpect Music:exists == false");
        EXPECT_THAT(machine.voices, testing::IsEmpty());
    }
}

TEST_F(Sounds, RecurringMusicDoublesOnlyWhenReEnabledWithinAWait) {
    load("- {name: Music, components: {MusicRandom: {AudioName: a, MinSec: 3, MaxSec: 4}}}");
    // With waits of 3 s the count goes like this: plays at 0 and 3 s make 2, and the wait that
    // runs out while disabled plays nothing. Enabling makes 3. Switching off and on 1 s later
    // makes 4 but leaves the old wait running, so it plays after 2 more seconds and the new one
    // after 3, which makes 6. A single loop would have reached 5.
    play(R"(
        wait 3.5
        set Music:MusicRandom.enabled false
        wait 4
        expect played:a == 2
        set Music:MusicRandom.enabled true
        wait 1
        expect played:a == 3
        set Music:MusicRandom.enabled false
        set Music:MusicRandom.enabled true
        wait 3.5
        expect played:a == 6
    )");
}

TEST_F(Sounds, OnlyTheFirstSingletonSurvives) {
    load(R"(
        - {name: First, components: {MusicSingleton: {}}}
        - {name: Second, components: {MusicSingleton: {}}})");
    // The second object goes as soon as both are loaded, while the first also outlives a change of
    // scene.
    play("expect Second:exists == false\nscene Menu\nexpect First:exists == true");
}

TEST(SourcePlayers, PlayAtEveryEnableAndVaryThePitch) {
    for (const auto& [player, pitch] : {std::pair{"PlayAudioSourceOnEnable: {}", "1"},
                                        {"AudioAnim: {}", "0.85 +- 0.05"},
                                        {"PlayRandomAudio: {Audio: [sounds/creak.wav]}", "1 +- 0.3"}}) {
        SCOPED_TRACE(player);
        Stage stage;
        stage.writeSound("sounds/creak.wav", 0.5f);
        stage.load(fmt::format(R"(
            - name: Door
              components: {{AudioSource: {{clip: sounds/creak.wav}}, {}, AnimAudioSpeedPitch: {{Min: 2, Max: 3}}}})",
                               player));
        // The clip lasts 0.5 s and is over after the wait of 1 s, even at the lowest pitch tried
        // here. A source that is playing afterwards was therefore started by the second
        // activation.
        stage.play("wait 1\nset Door:active false\nset Door:active true");
        EXPECT_TRUE(stage.get<AudioSource>("Door").playing());
        stage.play(fmt::format(R"(
            expect Door:AudioSource.pitch == {}
            call Door:AnimAudioSpeedPitch.RandomPitch
            expect Door:AudioSource.pitch == 2.5 +- 0.5)",
                               pitch));
    }
}

TEST_F(Sounds, AnEventStopsACueAndASourceFadesOutAfterItsWait) {
    load(
        "- {name: A, components: {AudioSource: {}, FadeInAudioSource: {WaitSecBefore: 1, FadeSpeed: 1}, "
        "PlayAudioOnAnimEvent: {}}}");
    // StopAudio fades the cue instead of cutting it: one voice is left at 0.4 s and none at 0.9 s.
    // The source has waited less than its 1 s by then and is still at 1. At 2 s, about 1 s into
    // its fade, 0.6 of the volume has gone.
    play(
        "call A:PlayAudioOnAnimEvent.PlayAudio \"a\"\ncall A:PlayAudioOnAnimEvent.StopAudio \"a\"\nwait 0.4");
    EXPECT_EQ(machine.voices.size(), 1u);
    play("wait 0.5\nexpect A:AudioSource.volume == 1");
    EXPECT_EQ(machine.voices.size(), 0u);
    play("wait 1.1\nexpect A:AudioSource.volume == 0.4 +- 0.03");
}

}  // namespace
}  // namespace gloam
