#pragma once

#include "engine/engine.h"

// The lab's one fuse has to serve both its lights and the pump that fills the laser's two capsules.
namespace gloam {

// Darkens the lab while the fuse is out, and afterwards starts the laser scene once both capsules are full.
class ElectricityControl final : public Component {
public:
    Ref<Object> Player;
    Ref<Object> CapsFull1, CapsFull2;  // active once filled
    Ref<Object> LabFuse;               // gone once taken
    Ref<Object> FuseFake;              // active once put back
    Ref<Object> ArashLaser, ArashBefore;
    std::vector<Ref<Object>> ObjToActive;  // the lights
    bool once = false;                     // flips at each stage
    GLOAM_FIELDS(Player, CapsFull1, CapsFull2, LabFuse, FuseFake, ArashLaser, ArashBefore, ObjToActive, once)

    void onCreate() override { start(runLab()); }

private:
    Routine runLab();
    Routine darkenWhenFuseTaken();
    Routine lightWhenFuseBack();
    Routine startLaserWhenFilled();
    bool capsulesFull() const;
    void startLaser() const;
};

// The fuse in the pump: powers it when enabled.
class PompFuse final : public Component {
public:
    Ref<Object> Pomp;  // carries PompKey
    GLOAM_FIELDS(Pomp)

    void onEnable() override;
};

// The pump's switch and its power lamp. The pump starts only with power and both capsules in place.
class PompKey final : public Component {
public:
    Ref<Object> Player;
    Ref<Object> Pomp;            // activated when it starts
    bool once = true;            // not started
    bool once2 = true;           // the lamp is off
    bool PushKeyAbility = true;  // a press clears it; the clip of a refused press must set it again
    bool PompHasPower = false;
    std::string AnimName;                // that clip
    Ref<Object> EmptyCaps1, EmptyCaps2;  // active once in place
    Ref<Object> LampOff, LampOn;
    GLOAM_FIELDS(Player, Pomp, once, once2, PushKeyAbility, PompHasPower, AnimName, EmptyCaps1, EmptyCaps2,
                 LampOff, LampOn)
    GLOAM_METHODS(kelid)

    void onCreate() override { start(showPower()); }
    void onTap() override { start(pressWhenReached()); }
    void kelid();  // throws the switch

private:
    Routine showPower();
    Routine pressWhenReached();
};

}  // namespace gloam
