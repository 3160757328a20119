#pragma once

#include "engine/engine.h"

// The cameras and the alarm that guard the obelisk.
namespace gloam {

// Catches the player when he reaches for the obelisk while the screens are being watched.
class FirstCamera final : public Component {
public:
    Ref<Object> Player, Obelisk, Police1;
    Ref<Object> Cinema;      // the arrest
    bool CheckVase = false;  // it catches him wherever the policeman is
    bool once = false;       // the watch is over
    GLOAM_FIELDS(Player, Obelisk, Police1, Cinema, CheckVase, once)

    void onCreate() override { start(watch()); }

private:
    Routine watch();
    bool seesTheft() const;
    void arrest() const;
};

// Puts the cameras out of action when enabled.
class DisableCameras final : public Component {
public:
    Ref<Object> Cam1;  // carries FirstCamera
    Ref<Object> Cam2;  // plays the clip of a camera shutting down
    GLOAM_FIELDS(Cam1, Cam2)

    void onEnable() override;
};

// An alarm gate that sounds while the player is to its left, unless the basket has been filled.
class Gate final : public Component {
public:
    Ref<Object> Player;
    Ref<Object> Guard, Guard2;  // before and after
    Ref<Object> Basket, BasketFull;
    bool once = false;  // through the gate, but not yet clear of the guard
    GLOAM_FIELDS(Player, Guard, Guard2, Basket, BasketFull, once)

    void onCreate() override { start(guardExit()); }

private:
    Routine guardExit();
    void screenPlayer();
};

}  // namespace gloam
