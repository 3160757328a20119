#pragma once

#include "engine/engine.h"

namespace gloam {

// Tells others whether its collider is being held down.
class IfTouchBoolean final : public Component {
public:
    bool bool_ = false;
    GLOAM_FIELDS(bool_)

    void onTap() override { bool_ = true; }
    void onRelease() override { bool_ = false; }
};

// Vibrates the device while it is enabled, up to a limit.
class VibrateOnEnable final : public Component {
public:
    int VibratMiliSec = 99999;
    GLOAM_FIELDS(VibratMiliSec)

    void onEnable() override { world().platform().system.vibrate(VibratMiliSec); }
    void onDisable() override { world().platform().system.cancelVibration(); }
};

// Keeps the display from dimming.
class KeepScreenLight final : public Component {
public:
    void onStart() override { screen().display().keepAwake(); }
};

}  // namespace gloam
