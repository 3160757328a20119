#include "components/kinds.h"

#include "components/activation/control_locks.h"
#include "components/activation/device.h"
#include "components/activation/lifetime.h"
#include "components/activation/switches.h"
#include "components/activation/watchers.h"
#include "components/audio/cue_players.h"
#include "components/audio/music.h"
#include "components/audio/source_players.h"
#include "components/audio/volume_fades.h"
#include "components/fades/black_overlays.h"
#include "components/fades/level_exits.h"
#include "components/fades/reveals.h"

namespace gloam {

void addComponentKinds(Kinds& kinds) {
    kinds.add<FadeOutGoLevel, NextLevelIfReach, IfTouchDoorGoLevel, NextLevelAfterTime>();
    kinds.add<CamFade, FadeInOutCinematic, FadeByAnim>();
    kinds.add<FadeIn, FadeIn400, FadeInOut, Vinteg>();

    kinds.add<FadeInAudio, FadeOutAudio, AudioVolume, FadeInAudioSource>();
    kinds.add<AnimAudios, PlayAudioAnim, PlayAudioOnEnable, AudioOnEnable, playAudio, AudioAnimationEvent>();
    kinds.add<PlayAudioOnAnimEvent, StopAudio, StopAudioIfDialogFinished, FootSound>();
    kinds.add<PlayAudioSourceOnEnable, AudioAnim, PlayRandomAudio, PlayAudioSources>();
    kinds.add<AnimAudioSpeedPitch, AudioTime>();
    kinds.add<MusicManager, MusicRandom, MusicSingleton>();

    kinds.add<ActivComOnEnable, ActiveIfTouch, ActiveDeactiveComponents, ActiveDeactiveOnTouch>();
    kinds.add<AnimActiveDeactive, EnableOnDestroy, LightActive>();
    kinds.add<ActiveIfPAss, ActiveObjIfPass, AfterObjectPickup, ObjectLoop, ActiveCameraNewPlace, LabDoor>();
    kinds.add<DontDestroy, DontDestroyOn2Levels, DestroyByAnimation, EditorOnly, InGameOnly>();
    kinds.add<DisablePauseMenu, DisableWalk, TypeDisable>();
    kinds.add<IfTouchBoolean, VibrateOnEnable, KeepScreenLight>();
}

}  // namespace gloam
