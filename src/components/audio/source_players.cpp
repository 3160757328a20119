/*
 * Plays clips through the AudioSource on the component's own object, which must have one, except
 * in AudioTime, which drives the game speed each frame.
 */
#include "components/audio/source_players.h"

#include "components/idioms/game_speed.h"

namespace gloam {

void AudioAnim::onEnable() {
    AudioSource& source = *get<AudioSource>();
    source.pitch = random().range(0.8f, 0.9f);
    source.play();
}

void PlayRandomAudio::onEnable() {
    // An empty list leaves the source untouched.
    if (Audio.empty()) return;
    AudioSource& source = *get<AudioSource>();
    source.clip = random().pick(Audio);
    source.pitch = random().range(0.7f, 1.3f);
    source.play();
}

void PlayAudioSources::PlayAudioSource(int AudioNumber) {
    // Numbers outside the list are ignored: with three sounds, 0 to 2 play.
    if (AudioNumber < 0 || AudioNumber >= std::ssize(Audio)) return;
    AudioSource& source = *get<AudioSource>();
    source.clip = Audio[static_cast<std::size_t>(AudioNumber)];
    source.play();
}

void AudioTime::onFrame() {
    setGameSpeed(*this, PitchValue);
}

}  // namespace gloam
