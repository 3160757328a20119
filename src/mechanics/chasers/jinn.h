#pragma once

#include "engine/engine.h"

// The jinn that run at the player. Each plays the clips of its own object, and runs to the left.
namespace gloam {

// Rises, plays a short scene and runs up to a fixed point.
class JinAnimat final : public Component {
public:
    float speed = 0;  // units per step, of which there is at most one a frame
    GLOAM_FIELDS(speed)

    void onCreate() override { start(enter()); }

private:
    Routine enter();
};

// Chases the player, who cannot pause meanwhile, and ends the game on reaching him.
class JinWalker final : public Component {
public:
    float speed = 0;  // units per second
    Ref<Object> Player;
    bool once = true;   // it has yet to catch him
    bool once2 = true;  // it has yet to make its leap
    GLOAM_FIELDS(speed, Player, once, once2)

    void onCreate() override;

private:
    Routine yell();
    Routine chase();
    Routine seize();
};

// Runs straight into a trap.
class JinWillDie final : public Component {
public:
    void onCreate() override;
};

}  // namespace gloam
