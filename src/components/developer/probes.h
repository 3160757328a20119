#pragma once

#include "engine/engine.h"

namespace gloam {

// Logs for as long as a stopper overlaps it.
class ColliderCheck final : public Component {
public:
    void onTriggerStay(Object& other) override {
        if (other.tag() == "stopper") log().info("check");
    }
};

// Tells its animator to stop once it is past an x, or has run into the object named "square".
class StopAt final : public Component {
public:
    bool stop = false;
    Ref<Animator> anim;
    float xx = 0;
    GLOAM_FIELDS(stop, anim, xx)

    void onCreate() override { anim = get<Animator>(); }
    void onFrame() override;
    void onCollision(Object& other) override;
};

// Steps an animator through its states with the pointer's buttons and the space key.
class TestAnim final : public Component {
public:
    void onFrame() override;
};

// Throws its 3D body straight up.
class MoveTest final : public Component {
public:
    void onStart() override { get<RigidBody3D>()->velocity = {0, 10, 0}; }
};

// Logs what the pointer does to its UI element.
class UiPressCheck final : public Component {
public:
    void onUiEvent(UiEvent event) override;
};

// Markers that scenes may carry. They do nothing.
class CheckTouch final : public Component {};
class EndAnim final : public Component {};
class Scar final : public Component {};
class SortingLayerExposed final : public Component {};

}  // namespace gloam
