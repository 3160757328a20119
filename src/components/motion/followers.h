#pragma once

#include "engine/engine.h"

namespace gloam {

// Trails a target, closing a share of the gap every frame.
class Follower final : public Component {
public:
    bool Following = true;
    float dampTime = 0.3f;  // the share closed per second
    Ref<Object> Target;
    float Height = 0;  // how far below the target it stays
    GLOAM_FIELDS(Following, dampTime, Target, Height)

    void onFrame() override;
};

// Keeps a foreground layer level with the player.
class ForgroundMove final : public Component {
public:
    Ref<Object> Player;
    GLOAM_FIELDS(Player)

    void onFrame() override { object().setX(Player->x()); }
};

// The player's reflection, which keeps just beside him while it is in view.
class InMirror final : public Component {
public:
    Ref<Object> Player;
    bool visible = false;
    GLOAM_FIELDS(Player, visible)

    void onVisible() override { start(reflect()); }
    void onInvisible() override { visible = false; }

private:
    Routine reflect();
};

// Sticks to another object.
class MoveAlong final : public Component {
public:
    Ref<Object> ObjectToMoveWith;
    GLOAM_FIELDS(ObjectToMoveWith)

    void onFrame() override { object().setPosition(ObjectToMoveWith->position()); }
};

// Keeps a sprite facing the main camera.
class bilboardSprite final : public Component {
public:
    void onLateFrame() override { object().setRotation(lookingAlong(mainCamera()->object().forward())); }
};

}  // namespace gloam
