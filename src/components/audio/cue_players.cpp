/*
 * Starts and stops named cues when components are enabled, clips fire events or dialogue ends, and
 * renames the player's step cues in water.
 */
#include "components/audio/cue_players.h"

#include "core/dialogue/dialogue.h"
#include "core/player/player_parts.h"

namespace gloam {

void AnimAudios::onEnable() {
    if (PlayAudio1) audio().playAt(AudioName1, object());
    if (PlayAudio2) audio().playAt(AudioName2, object());
}

Routine AudioOnEnable::playAndRetire() {
    audio().play(AudioName);
    co_await seconds(2);
    setEnabled(false);
}

void PlayAudioOnAnimEvent::PlayAudio(const std::string& AudioName) {
    // ListenerObject wins over TransformMode; with neither, the cue gets no place.
    const Ref<Object> ownPlace = TransformMode ? &object() : nullptr;
    audio().playAt(AudioName, ListenerObject ? ListenerObject : ownPlace);
}

Routine StopAudioIfDialogFinished::stopAfterDialogue() {
    while (once) {
        // Without a Dialogue this goes on waiting. The fade starts up to half a second after
        // Finished turns true.
        if (const auto dialogue = get<Dialogue>(); dialogue && dialogue->Finished) {
            audio().stop(AudioName, FadeTime);
            once = false;
        }
        co_await seconds(0.5f);
    }
}

void FootSound::changeSteps(const Object& walker, std::string_view walk, std::string_view run) const {
    // Others may cross the trigger without changing the player's steps.
    if (!Player.is(walker)) return;
    PlayerFoot& foot = *walker.get<PlayerFoot>();
    foot.AudioWalk = walk;
    foot.AudioRun = run;
}

}  // namespace gloam
