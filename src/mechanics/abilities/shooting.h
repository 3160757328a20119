#pragma once

#include "engine/engine.h"

namespace gloam {

// On the player: his gun. While it is drawn he stands still, and a tap in front of him fires high, level or
// low.
class Shooting final : public Component {
public:
    bool ChangeAbility = false;  // the button is offered
    bool GunSelected = false;    // the gun is drawn
    Image GunIcon;               // the one shown
    Image UseGunIcon;            // while the gun is drawn
    Image NoGunIcon;             // while it is holstered
    bool once = false;           // he has begun to draw
    bool ReadyToShoot = false;
    bool ShootFinished = false;
    GLOAM_FIELDS(ChangeAbility, GunSelected, GunIcon, UseGunIcon, NoGunIcon, once, ReadyToShoot,
                 ShootFinished)
    GLOAM_METHODS(PositionSetter, ReadyShoot, ShootFinish)

    void onFrame() override;
    void onGui(Gui& gui) override;

    // The events of the gun's clips.
    void PositionSetter(int PositionNumber);
    void ReadyShoot(int /*Ready*/) { ReadyToShoot = true; }
    void ShootFinish(int Finish);

private:
    void aim();
    void holster();
    void fireAt(Vec2 pixel);
    void leadCamera(float share) const;
};

}  // namespace gloam
