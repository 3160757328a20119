/*
 * Registers the component classes of the mechanics with the Kinds it is given, one call of add for
 * each group of related classes. The classes are passed as template arguments, so each header
 * above is needed and a name that no longer exists stops the build. Bases such as QteWindow,
 * TapSequence, Gunner and Flyer are not in the list; only classes built on them are.
 */
#include "mechanics/kinds.h"

#include "mechanics/abilities/flash_light.h"
#include "mechanics/abilities/shooting.h"
#include "mechanics/chasers/dark_corridor.h"
#include "mechanics/chasers/jinn.h"
#include "mechanics/code_panel/code_panel.h"
#include "mechanics/companion/companion.h"
#include "mechanics/companion/seeds.h"
#include "mechanics/devil_tap/pop_up_makers.h"
#include "mechanics/devil_tap/pop_ups.h"
#include "mechanics/devil_tap/round.h"
#include "mechanics/gestures/hold_to_scan.h"
#include "mechanics/gestures/quick_time.h"
#include "mechanics/guards/countdowns.h"
#include "mechanics/guards/guards.h"
#include "mechanics/gun/enemies.h"
#include "mechanics/gun/point_gun.h"
#include "mechanics/machines/laser.h"
#include "mechanics/machines/obelisk.h"
#include "mechanics/range/bullet.h"
#include "mechanics/range/gun_range.h"
#include "mechanics/range/targets.h"
#include "mechanics/tap_puzzles/collectible.h"
#include "mechanics/tap_puzzles/hidden_taps.h"
#include "mechanics/tap_puzzles/statue.h"

namespace gloam {

void addMechanicKinds(Kinds& kinds) {
    kinds.add<FlashLight, Shooting>();
    kinds.add<KhMove, KhFly, KhCalibre, SensorMove, KhCollectSeeds, Seed>();
    kinds.add<QTE, QteBtn, QteDraging, QteDragNew, DragFingerQTE, LongTouch, LongTouchEp4>();
    kinds.add<HiddenItemTap, HiddenCube, CountTaps, AnimTap, ifTouchSetPref>();
    kinds.add<Password, PasswordPAnelEnabler, ScreenPanel>();
    kinds.add<JinAnimat, JinWalker, JinWillDie, Jumper2, Jumpper>();
    kinds.add<ifTouchStartMiniGame, HealthController, MiniGameScore>();
    kinds.add<JinMaker, GhostMaker, ifTouchScaryJin, ifTouchGoodGhost, JinMiniGame>();
    kinds.add<PointGun, PointGunT, KhEnemy, JinEnemy, DestroyWithBullet>();
    // BulletMaker has an empty body but stays registered because scenes may carry it. SetStaticVar
    // comes from the header of GunRange, whose shared state it changes.
    kinds.add<GunRange, SetStaticVar, Bullet, BulletMaker, KhTarget, TargetMove, TargetMaker>();
    kinds.add<Guard1, GuardFloor1, GuardFloor2, WeSeeYou, AlisterCounter, DrinkCounter, BombCounter>();
    kinds.add<TransformMachine, Beamer, ObeliskUse1, ifTouchPlayAnim>();
}

}  // namespace gloam
