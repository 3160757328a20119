/*
 * Enters component types in a registry, one add call for each group of related kinds. The types
 * travel as template arguments, so their headers are included here, while kinds.h gets by with a
 * forward declaration of Kinds. Code that calls addComponentKinds therefore depends on that small
 * header and not on the components themselves.
 */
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
#include "components/developer/probes.h"
#include "components/fades/black_overlays.h"
#include "components/fades/level_exits.h"
#include "components/fades/reveals.h"
#include "components/motion/followers.h"
#include "components/motion/movers.h"
#include "components/motion/pointer_movers.h"
#include "components/motion/rotators.h"
#include "components/particles/line_draw.h"
#include "components/particles/particles.h"
#include "components/particles/spawners.h"
#include "components/particles/water_line.h"
#include "components/poses/clip_controls.h"
#include "components/poses/placers.h"
#include "components/poses/pose_setters.h"
#include "components/sensors/sensors.h"
#include "components/time/time_controls.h"
#include "components/tints/color_setters.h"
#include "components/tints/room_tints.h"
#include "components/tints/shakes.h"

namespace gloam {

// The registry is filled in place and nothing is returned. The compiler matches each name letter
// by letter, so unusual spellings and small first letters, as in playAudio or opacity, have to
// agree with the class declarations. A misspelt name stops the build, but a type that is left out
// of the lists goes unnoticed by the compiler.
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
    kinds.add<PlayObjectAnimation, ChangeAnimationSpeedByEvent, changeAnimatorSpeed, ChangeAnimByAnim,
              ChangeAnimByAnimator, KeepLoop>();
    kinds.add<ObjectPositionSetter, PosChangerByAnim, ObjectPositionOnEvent>();
    kinds.add<AnimPositionSetter, PlayAnimator, AnimatorIntSetter, PositionSet, PositionSetOnEvent,
              PositionAnimChanger, ObjectAnimatorPositionSetter, AnimPos>();
    kinds.add<MakeBlack, MakeColor, TvChannels, opacity>();
    kinds.add<GetColor, GetColorFrom, GetColorFrom2, GetColorPlayer, GetColorSecondPerson, PlCinemaColor>();
    kinds.add<ShakyMove, ShakyRotate, shakyZoom, TvLightShake, LightShake>();
    kinds.add<Follower, ForgroundMove, InMirror, MoveAlong, bilboardSprite>();
    // Drifter and Shuttle are absent because they serve these types only as bases, and Shuttle
    // could not be created anyway while its step is pure virtual. A new mover derived from either
    // needs an entry of its own, since listing a class does not list its relatives.
    kinds.add<ObjMover, SimpleMove, BgMove, ScrollCamera, MoveBackAndForth, MoveUpDown, Insect>();
    kinds.add<UiButnPress, PointerListener, MouseDrag>();
    kinds.add<Rotate, RotateSimple, RotateCube, RotateInTime>();
    kinds.add<LineDraw>();
    // Neither of these two names the other in its code. Particle2D copies whatever template it is
    // given, and ParticleItself animates the object it sits on, so only the template's content
    // joins them.
    kinds.add<Particle2D, ParticleItself>();
    kinds.add<DropMaker, DropSplash, ObjectMaker, FallRigidBodyChecker, PlayAnimIfColide>();
    // WaterLinePart has no entry, as it is a plain struct that WaterLine holds by value in its
    // parts and not a Component.
    kinds.add<WaterLine>();
    kinds.add<RotateCameraBySensor, CallibrateAccl>();
    kinds.add<TimeScale, SlowMotionAnimEvent, GameSpeedByAnim, GameSpeedSet, ChangeGameSpeed, ResetScene>();
    kinds.add<ColliderCheck, StopAt, TestAnim, MoveTest, UiPressCheck, CheckTouch, EndAnim, Scar,
              SortingLayerExposed>();
}

}  // namespace gloam
