/*
 * Names the component classes of the four episodes to one Kinds registry, grouped by episode. The
 * classes are template arguments, so their headers are included here, and renaming or removing one
 * breaks the build until its entry follows. Those headers also bring in the definition of Kinds,
 * which kinds.h only declares.
 */
#include "episodes/kinds.h"

#include "episodes/four/elevators.h"
#include "episodes/four/home.h"
#include "episodes/four/lab.h"
#include "episodes/four/power_cut.h"
#include "episodes/four/road.h"
#include "episodes/four/security.h"
#include "episodes/four/uv_light.h"
#include "episodes/one/bodies.h"
#include "episodes/one/passing_shots.h"
#include "episodes/one/ways_on.h"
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
    // Episode one
    kinds.add<LeveLcontroller1, headacheActivator, HeadacheLevel1, HeadAche>();
    // TouchDeadEnemy fetches Open666 and JinCheck by type from other objects, to open the two ways
    // on.
    kinds.add<ifTouchMeHurted, KillHurted, TouchDeadEnemy, JinCheck, Open666, TouchGorzDoor>();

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
    // AxeChecker and AsmodusFight work as a pair: the first sets `OkForFight` on the second when
    // the axe is finished.
    kinds.add<DoorSound, AmadoGunStore, AsmodusFirstScene, AxeChecker, AsmodusFight>();
    kinds.add<ControlFonos1, WaitForGate, LastFonosTalkController, SwordSceneStarter, GoFightWithGalu>();
    kinds.add<ComeWithME, AmadoTakeOrder, CloseToEnemy, StoneDoor, StoneDoor2>();
    kinds.add<CameraLilyCard>();

    // Episode four
    kinds.add<CheckLister, OutOfHome, SecretPc, AlisterDoor, Elevatorr>();
    kinds.add<ChooseWay, Mizkhun, WindDesert, AmadoEscape>();
    // PompFuse and PompKey belong together too, as the fuse's `Pomp` has to carry a PompKey.
    kinds.add<IfTouchDoorElecDown, ElecBack, ElectricityControl, PompFuse, PompKey>();
    // UvInk is not listed, being only the base of MapRoad and SinaPassUv, which inherit its lamp
    // fields.
    kinds.add<MapRoad, SinaPassUv, FirstCamera, DisableCameras, Gate>();
}

}  // namespace gloam
