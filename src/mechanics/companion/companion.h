#pragma once

#include "engine/engine.h"

// "Kh" is the small flying creature that keeps the player, Sina, company.
namespace gloam {

// The button that passes control, and the camera, between the player and the companion.
struct CompanionSwitch {
    Image PlayerIcon;  // the one shown
    Image KhIcon;      // while the player is controlled
    Image SinaIcon;    // while the companion is

    void draw(Gui& gui, const Component& companion, const Ref<Object>& player, bool& controlled);
};

// A companion that trails a little behind the player.
class KhFly : public Component {
public:
    bool Following = true;
    float dampTime = 0.3f;  // despite the name, a rate: higher is quicker
    Ref<Object> Player;
    float Height = 0;     // below the player
    float FirstDamp = 0;  // dampTime as the scene set it
    GLOAM_FIELDS(Following, dampTime, Player, Height, FirstDamp)

    void onCreate() override { FirstDamp = dampTime; }
    void onFrame() override;

protected:
    // While the screen is black it jumps into place.
    void chooseDamping();
    void trail(bool onTheRight);
};

// A companion that the player can also take over, and steer by tilting the device or with the arrow keys.
class KhMove final : public KhFly {
public:
    bool ChangeAbility = false;  // it may be switched to and steered
    float speed = 10;            // units per second at full tilt
    CompanionSwitch button;
    bool MainPlayerIsKh = false;
    bool testOnMob = false;  // steer by tilt on a desktop too
    float Distance = 0;      // from the player, along x
    float KhYPos = 0.6f;     // the forward tilt at which it holds its height
    GLOAM_MORE_FIELDS(KhFly, ChangeAbility, speed, button.PlayerIcon, button.KhIcon, button.SinaIcon,
                      MainPlayerIsKh, testOnMob, Distance, KhYPos)

    void onFrame() override;
    void onGui(Gui& gui) override;

private:
    void follow();
    void steer();
    Vec3 steeringByKeys();
};

// On a slider: sets the tilt at which the companion holds its height.
class KhCalibre final : public Component {
public:
    Ref<Object> Kh;
    GLOAM_FIELDS(Kh)
    GLOAM_METHODS(SliderCalibre)

    void SliderCalibre();
};

// A companion that never follows and is always steered by tilt. It eats what is tagged "insect".
class SensorMove final : public Component {
public:
    float speed = 10;
    Ref<Object> Player;
    CompanionSwitch button;
    bool MainPlayerIsKh = false;
    GLOAM_FIELDS(speed, Player, button.PlayerIcon, button.KhIcon, button.SinaIcon, MainPlayerIsKh)

    void onFrame() override;
    void onGui(Gui& gui) override { button.draw(gui, *this, Player, MainPlayerIsKh); }
    void onTriggerEnter(Object& other) override;
};

}  // namespace gloam
