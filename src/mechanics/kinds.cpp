#include "mechanics/kinds.h"

#include "mechanics/abilities/flash_light.h"
#include "mechanics/abilities/shooting.h"
#include "mechanics/chasers/dark_corridor.h"
#include "mechanics/chasers/jinn.h"
#include "mechanics/code_panel/code_panel.h"
#include "mechanics/companion/companion.h"
#include "mechanics/companion/seeds.h"

namespace gloam {

void addMechanicKinds(Kinds& kinds) {
    kinds.add<FlashLight, Shooting>();
    kinds.add<KhMove, KhFly, KhCalibre, SensorMove, KhCollectSeeds, Seed>();
    kinds.add<Password, PasswordPAnelEnabler, ScreenPanel>();
    kinds.add<JinAnimat, JinWalker, JinWillDie, Jumper2, Jumpper>();
}

}  // namespace gloam
