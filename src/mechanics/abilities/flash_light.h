#pragma once

#include "engine/engine.h"

namespace gloam {

// On the player: his torch. In the dark he cannot walk without it.
class FlashLight final : public Component {
public:
    bool UseTorchAbility = false;   // the button is offered
    bool ButtonNotWorking = false;  // it is drawn, but dead
    bool IsItDark = false;
    bool TorchIsOn = false;
    Image TorchIcon;     // the one shown
    Image UseTorchIcon;  // while the torch is off
    Image NoTorchIcon;   // while it is on
    bool once2 = false;  // the torch holds the walk lock
    Ref<Object> Darkness;
    Ref<Object> TorchLight;
    Ref<Object> TorchDark;  // the pitch-dark view
    GLOAM_FIELDS(UseTorchAbility, ButtonNotWorking, IsItDark, TorchIsOn, TorchIcon, UseTorchIcon, NoTorchIcon,
                 once2, Darkness, TorchLight, TorchDark)

    void onGui(Gui& gui) override;

private:
    void showState();
};

}  // namespace gloam
