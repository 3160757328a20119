#include "episodes/kinds.h"

#include "episodes/three/amado.h"
#include "episodes/three/asmodus.h"
#include "episodes/three/card_shot.h"
#include "episodes/three/endings.h"
#include "episodes/three/fall.h"
#include "episodes/three/fonos.h"
#include "episodes/three/galu.h"
#include "episodes/three/lamps.h"
#include "episodes/three/pit.h"
#include "episodes/three/stone_doors.h"
#include "episodes/three/taps.h"
#include "episodes/two/cup_and_jin.h"
#include "episodes/two/house_doors.h"
#include "episodes/two/house_shots.h"
#include "episodes/two/house_taps.h"

namespace gloam {

void addEpisodeKinds(Kinds& kinds) {
    // Episode two
    kinds.add<IfTouchCouch, ifTouchCup, ifTouchDresser, ifTouchFrameUp, ifTouchFrameAllah>();
    kinds.add<ifTouchHomeDoor, ifTouchKnife, ifTouchJinDead, JinDeadChecked, ifTouch133, Camera133End>();
    kinds.add<CameraCupController, CupGlassBreake, JinController>();
    kinds.add<CameraTvEnd, CameraJin2, CameraCouchEnd, CameraDresserEnd, AllahFrameEndScene>();
    kinds.add<BackBtnTv, BackBtn>();

    // Episode three
    kinds.add<CloseToFall, SinaAfterFall, SinaStandUp, LookForOthers>();
    kinds.add<ChangePlayerDisable, GoingIntoPit, GoingOutOfPit, StairsToEnd, HoleChek>();
    kinds.add<RemovePlug, LampOk, SinaPowerON>();
    kinds.add<ifTouchDoorTopLayer, LiliFuckingCode, ifTouchDoSomething>();
    kinds.add<DoorSound, AmadoGunStore, AsmodusFirstScene, AxeChecker, AsmodusFight>();
    kinds.add<ControlFonos1, WaitForGate, LastFonosTalkController, SwordSceneStarter, GoFightWithGalu>();
    kinds.add<ComeWithME, AmadoTakeOrder, CloseToEnemy, StoneDoor, StoneDoor2>();
    kinds.add<CameraLilyCard>();
}

}  // namespace gloam
