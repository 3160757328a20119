/*
 * Lets the button toggle the torch, then derives the icon, the darkness objects and the walk lock
 * from the flags on every GUI pass, so that a change made by other code shows as well.
 */
#include "mechanics/abilities/flash_light.h"

#include "core/player/point_go.h"
#include "mechanics/idioms/ability_button.h"

namespace gloam {

void FlashLight::onGui(Gui& gui) {
    const bool offered = UseTorchAbility && AbilityButton::available(mainCamera());
    // ButtonNotWorking is tested last, so that a dead button is still drawn.
    if (offered && AbilityButton::draw(gui, TorchIcon) && !ButtonNotWorking) {
        audio().play("torchkey");
        TorchIsOn = !TorchIsOn;
    }
    showState();
}

void FlashLight::showState() {
    const bool blind = IsItDark && !TorchIsOn;
    // Only on a change, because others use the walk lock too.
    if (once2 != blind) {
        get<PointGo2>()->DisableWalking = blind;
        once2 = blind;
    }
    TorchIcon = TorchIsOn ? NoTorchIcon : UseTorchIcon;
    Darkness->setActive(IsItDark);
    TorchLight->setActive(TorchIsOn);
    TorchDark->setActive(blind);
}

}  // namespace gloam
