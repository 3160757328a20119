#pragma once

#include "components/idioms/game_speed.h"

namespace gloam {

// Sets the game's speed whenever it is enabled.
class TimeScale final : public Component {
public:
    float ScaleTime = 1;
    GLOAM_FIELDS(ScaleTime)

    void onEnable() override { setGameSpeed(*this, ScaleTime); }
    void onStart() override { onEnable(); }
};

// Lets a clip's events begin and end slow motion.
class SlowMotionAnimEvent final : public Component {
public:
    GLOAM_METHODS(SlowMotion, SlowMotionEND)

    void SlowMotion(float speed) { setGameSpeed(*this, speed); }
    void SlowMotionEND() { setGameSpeed(*this, 1); }
};

// Lets a clip key the game's speed. While enabled it overrides everything else, even the pause menu.
class GameSpeedByAnim final : public Component {
public:
    float GameSpeed = 1;
    GLOAM_FIELDS(GameSpeed)

    void onFrame() override { setGameSpeed(*this, GameSpeed); }
};

// Fast forward while the space or menu key is held.
class GameSpeedSet final : public Component {
public:
    float GameSpeed = 10;
    GLOAM_FIELDS(GameSpeed)

    void onFrame() override;
};

// Holds the game at GameSpeed while ChangeSpeed is set, and otherwise at 1. The right arrow raises it.
class ChangeGameSpeed final : public Component {
public:
    float GameSpeed = 0;
    bool ChangeSpeed = false;
    GLOAM_FIELDS(GameSpeed, ChangeSpeed)

    void onFrame() override;
};

// Starts the scene over, at a call or on the space key.
class ResetScene final : public Component {
public:
    GLOAM_METHODS(Reseter)

    void onFrame() override {
        if (input().pressed(Key::Space)) Reseter();
    }

    void Reseter() { reloadScene(); }
};

}  // namespace gloam
