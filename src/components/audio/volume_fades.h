#pragma once

#include "engine/engine.h"

namespace gloam {

// Starts the scene silent and raises the master volume.
class FadeInAudio final : public Component {
public:
    float delay = 0;
    float FadeSpeed = 0;  // hundredths, times one frame's length, ten times a second
    float Volume = 0;     // the master volume before the last step
    GLOAM_FIELDS(delay, FadeSpeed, Volume)

    void onCreate() override { audio().setMasterVolume(0); }
    void onStart() override { start(swell()); }

private:
    Routine swell();
};

// Lowers the master volume while it is enabled. Even disabled, it starts its scene at full volume.
class FadeOutAudio final : public Component {
public:
    float delay = 0;
    float FadeSpeed = 0;  // hundredths per second
    float Volume = 0;     // the master volume, for the scripts that wait for silence
    bool StartFade = false;
    GLOAM_FIELDS(delay, FadeSpeed, Volume, StartFade)

    void onCreate() override { audio().setMasterVolume(1); }
    void onStart() override { start(beginLater()); }
    void onFrame() override;

private:
    Routine beginLater();
};

// Sets the master volume once.
class AudioVolume final : public Component {
public:
    float Volume = 0;
    GLOAM_FIELDS(Volume)

    void onStart() override { audio().setMasterVolume(Volume); }
};

// Fades its object's audio source in or out.
class FadeInAudioSource final : public Component {
public:
    bool FadeInn = false;  // in, or else out
    float WaitSecBefore = 0;
    float FadeSpeed = 0;  // hundredths per frame
    GLOAM_FIELDS(FadeInn, WaitSecBefore, FadeSpeed)
    GLOAM_METHODS(FadeIn, FadeOut)

    void onStart() override { start(FadeInn ? FadeIn() : FadeOut()); }

    Routine FadeIn();
    Routine FadeOut();

private:
    float& volume() const { return get<AudioSource>()->volume; }
};

}  // namespace gloam
