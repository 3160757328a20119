#pragma once

#include "engine/engine.h"

namespace gloam {

// A switch that toggles a room between lit and dark once the player has walked up to it.
class LampKey final : public Component {
public:
    Ref<Object> Player;
    Ref<Object> Darkness;
    Ref<Object> LampLight;
    Ref<Object> LampLight2;  // optional
    bool wait = false;       // true while the room is dark
    bool LampIsOk = false;   // a broken switch clicks and changes nothing
    GLOAM_FIELDS(Player, Darkness, LampLight, LampLight2, wait, LampIsOk)
    GLOAM_METHODS(kelid)

    void onTap() override { start(switchWhenReached()); }
    Routine kelid();  // throws the switch, and re-arms it when the hand is back

private:
    Routine switchWhenReached();
    void darken(bool dark);

    bool once = true;  // armed
};

}  // namespace gloam
