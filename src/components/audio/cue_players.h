#pragma once

#include "engine/engine.h"

namespace gloam {

// Plays up to two cues at its object whenever it is enabled.
class AnimAudios final : public Component {
public:
    bool PlayAudio1 = false;
    std::string AudioName1;
    bool PlayAudio2 = false;
    std::string AudioName2;
    GLOAM_FIELDS(PlayAudio1, AudioName1, PlayAudio2, AudioName2)

    void onEnable() override;
};

// Plays a cue at its object whenever it is enabled.
class PlayAudioAnim final : public Component {
public:
    std::string AudioName;
    GLOAM_FIELDS(AudioName)

    void onEnable() override { audio().playAt(AudioName, object()); }
};

// Plays a cue whenever it is enabled.
class PlayAudioOnEnable final : public Component {
public:
    std::string AudioName;
    bool TransformMode = true;  // heard from its object
    GLOAM_FIELDS(AudioName, TransformMode)

    void onEnable() override { audio().playAt(AudioName, TransformMode ? &object() : nullptr); }
};

// Plays a cue the first time it is enabled, and switches itself off two seconds later.
class AudioOnEnable final : public Component {
public:
    std::string AudioName;
    GLOAM_FIELDS(AudioName)

    void onStart() override { start(playAndRetire()); }

private:
    Routine playAndRetire();
};

// Plays a cue the first time it is enabled.
class playAudio final : public Component {
public:
    std::string AudioName;
    Ref<Object> ListenerObject;  // optional: where it is heard from
    GLOAM_FIELDS(AudioName, ListenerObject)

    void onStart() override { audio().playAt(AudioName, ListenerObject); }
};

// Lets clip events play cues.
class AudioAnimationEvent final : public Component {
public:
    GLOAM_METHODS(PlayAudio)

    void PlayAudio(const std::string& AudioName) { audio().play(AudioName); }
};

// Lets clip events play cues at a place, and stop them.
class PlayAudioOnAnimEvent final : public Component {
public:
    bool TransformMode = true;   // heard from its object
    Ref<Object> ListenerObject;  // optional: heard from here instead
    GLOAM_FIELDS(TransformMode, ListenerObject)
    GLOAM_METHODS(PlayAudio, StopAudio)

    void PlayAudio(const std::string& AudioName);
    void StopAudio(const std::string& AudioName) { audio().stop(AudioName, 0.5f); }
};

// Fades a cue out the first time it is enabled.
class StopAudio final : public Component {
public:
    std::string AudioName;
    float FadeTime = 0;
    GLOAM_FIELDS(AudioName, FadeTime)

    void onStart() override { audio().stop(AudioName, FadeTime); }
};

// Fades a cue out when its object's dialogue is over.
class StopAudioIfDialogFinished final : public Component {
public:
    std::string AudioName;
    float FadeTime = 0;
    bool once = true;  // still waiting
    GLOAM_FIELDS(AudioName, FadeTime, once)

    void onStart() override { start(stopAfterDialogue()); }

private:
    Routine stopAfterDialogue();
};

// A stretch of water in which the player's steps splash.
class FootSound final : public Component {
public:
    Ref<Object> Player;
    GLOAM_FIELDS(Player)

    void onTriggerEnter(Object& other) override { changeSteps(other, "walkwater", "runwater"); }
    void onTriggerExit(Object& other) override { changeSteps(other, "walk", "run"); }

private:
    void changeSteps(const Object& walker, std::string_view walk, std::string_view run) const;
};

}  // namespace gloam
