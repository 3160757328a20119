#include "mechanics/kinds.h"

#include "mechanics/abilities/flash_light.h"
#include "mechanics/abilities/shooting.h"
#include "mechanics/chasers/dark_corridor.h"
#include "mechanics/chasers/jinn.h"
#include "mechanics/code_panel/code_panel.h"
#include "mechanics/companion/companion.h"
#include "mechanics/companion/seeds.h"
#include "mechanics/gestures/hold_to_scan.h"
#include "mechanics/gestures/quick_time.h"
#include "mechanics/tap_puzzles/collectible.h"
#include "mechanics/tap_puzzles/statue.h"
#include "mechanics/tap_puzzles/tap_sequence.h"

namespace gloam {

void addMechanicKinds(Kinds& kinds) {
    kinds.add<FlashLight, Shooting>();
    kinds.add<KhMove, KhFly, KhCalibre, SensorMove, KhCollectSeeds, Seed>();
    kinds.add<QTE, QteBtn, QteDraging, QteDragNew, DragFingerQTE, LongTouch, LongTouchEp4>();
    kinds.add<HiddenItemTap, HiddenCube, CountTaps, AnimTap, ifTouchSetPref>();
    kinds.add<Password, PasswordPAnelEnabler, ScreenPanel>();
    kinds.add<JinAnimat, JinWalker, JinWillDie, Jumper2, Jumpper>();
}

}  // namespace gloam
