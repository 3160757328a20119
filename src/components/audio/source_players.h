#pragma once

#include "engine/engine.h"

namespace gloam {

// Plays its object's audio source whenever it is enabled.
class PlayAudioSourceOnEnable final : public Component {
public:
    void onEnable() override { get<AudioSource>()->play(); }
};

// The same, a little lower and never quite alike.
class AudioAnim final : public Component {
public:
    void onEnable() override;
};

// Plays one of its sounds, at a random pitch, whenever it is enabled.
class PlayRandomAudio final : public Component {
public:
    std::vector<Sound> Audio;
    GLOAM_FIELDS(Audio)

    void onEnable() override;
};

// Lets clip events play its sounds by number.
class PlayAudioSources final : public Component {
public:
    std::vector<Sound> Audio;
    GLOAM_FIELDS(Audio)
    GLOAM_METHODS(PlayAudioSource)

    void PlayAudioSource(int AudioNumber);
};

// Lets clip events vary the pitch of its object's audio source.
class AnimAudioSpeedPitch final : public Component {
public:
    float Min = 0, Max = 0;
    GLOAM_FIELDS(Min, Max)
    GLOAM_METHODS(RandomPitch)

    void RandomPitch() { get<AudioSource>()->pitch = random().range(Min, Max); }
};

// Slows or hurries the game and its object's audio source together.
class AudioTime final : public Component {
public:
    float PitchValue = 0;
    GLOAM_FIELDS(PitchValue)

    void onStart() override { onFrame(); }
    void onFrame() override;
};

}  // namespace gloam
