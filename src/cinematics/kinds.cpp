/*
 * Adds the cutscene components to the Kinds that allKinds passes from module to module.
 */
#include "cinematics/kinds.h"

#include "cinematics/end_scenes/end_scenes.h"
#include "cinematics/shots/close_up.h"
#include "cinematics/shots/shot_props.h"
#include "cinematics/timelines/cut_scenes.h"
#include "cinematics/triggers/cinematic_controls.h"
#include "cinematics/triggers/rig_cutscene.h"

namespace gloam {

void addCinematicKinds(Kinds& kinds) {
    kinds.add<CinematicControlFull, CinematicControl, CinematicCTRL>();
    // Their base EndSceneCamera is not listed: its handBack is pure virtual, so it cannot be
    // created by itself.
    kinds.add<CameraEndScene, CameraSimpleScene, CinematicCtrlSimple, OldCameraEndScene>();
    kinds.add<DisableEnableForCinemaCamera>();
    kinds.add<CutSceneAnim, CutSceneObject, CutSceneAudio, CutSceneCamera>();
    kinds.add<ControlMainCameraAndPlayer, BlackBar, PlayMovie, CameraDialogue>();
}

}  // namespace gloam
