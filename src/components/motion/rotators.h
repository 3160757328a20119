#pragma once

#include "engine/engine.h"

namespace gloam {

// Spins its sprite while it slowly fades in and out. It begins with two loops, and every enable adds one.
class Rotate final : public Component {
public:
    float RotateSpeed = 90;    // degrees per second, clockwise
    float AlphaSpeed = 0.01f;  // per second
    bool once = false;         // fading out
    float AlphaNow = 0;        // the top of the pulse
    GLOAM_FIELDS(RotateSpeed, AlphaSpeed, once, AlphaNow)

    void onEnable() override { start(spin(0.5f)); }
    void onStart() override { start(spin(get<Sprite>()->color.a)); }

private:
    Routine spin(float topAlpha);
    Routine pulse();
};

// Spins its object. It begins with two loops, and every enable adds one.
class RotateSimple final : public Component {
public:
    float RotateSpeed = 90;  // degrees per step, clockwise
    GLOAM_FIELDS(RotateSpeed)

    void onEnable() override { start(spin()); }
    void onStart() override { start(spin()); }

private:
    Routine spin();
};

// Tumbles its object slowly in three dimensions.
class RotateCube final : public Component {
public:
    float RotateYSpeed = 0.1f, RotateXSpeed = 0.1f;  // degrees per step
    GLOAM_FIELDS(RotateYSpeed, RotateXSpeed)

    void onStart() override { start(tumble()); }

private:
    Routine tumble();
};

// A picture on the wall that swings upside down after some seconds.
class RotateInTime final : public Component {
public:
    float RotateSpeed = 90;  // degrees per second, clockwise
    float RotStartTime = 0;
    float timer = 0;   // whole seconds counted
    bool once = true;  // false during the swing
    GLOAM_FIELDS(RotateSpeed, RotStartTime, timer, once)

    void onStart() override { start(swing()); }

private:
    Routine swing();
};

}  // namespace gloam
