/*
 * Moves the master volume, or one source's volume, in small steps towards full or silent after a
 * delay.
 */
#include "components/audio/volume_fades.h"

namespace gloam {

Routine FadeInAudio::swell() {
    co_await seconds(delay);
    while (audio().masterVolume() < 1) {
        Volume = audio().masterVolume();
        // With FadeSpeed 50 and a frame of 0.02 seconds, a step adds 0.01, or about 0.1 per
        // second.
        audio().setMasterVolume(Volume + FadeSpeed / 100 * frameTime());
        co_await seconds(0.1f);
    }
}

void FadeOutAudio::onFrame() {
    Volume = audio().masterVolume();
    if (Volume > 0 && StartFade) audio().setMasterVolume(Volume - FadeSpeed / 100 * frameTime());
}

Routine FadeOutAudio::beginLater() {
    co_await seconds(delay);
    StartFade = true;
}

Routine FadeInAudioSource::FadeIn() {
    volume() = 0;
    co_await seconds(WaitSecBefore);
    while (volume() < 1) {
        // The clamp makes the last step land exactly on 1, which ends the loop; FadeSpeed 5 takes
        // about twenty steps.
        volume() = clamp01(volume() + FadeSpeed / 100);
        co_await seconds(0.01f);
    }
}

Routine FadeInAudioSource::FadeOut() {
    co_await seconds(WaitSecBefore);
    while (volume() > 0) {
        volume() = clamp01(volume() - FadeSpeed / 100);
        co_await seconds(0.01f);
    }
}

}  // namespace gloam
