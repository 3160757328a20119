#pragma once

#include "engine/engine.h"

// Single things that answer a tap.
namespace gloam {

// A door on which an item is used, and which then plays the cutscene parts that it carries.
class ifTouchDoorTopLayer final : public Component {
public:
    Ref<Object> Player;
    Ref<Camera> CamToActive;  // optional
    Ref<Object> MainCamera;
    std::string ObjNeedName;
    bool once = false;  // between the item's use and the opening
    GLOAM_FIELDS(Player, CamToActive, MainCamera, ObjNeedName, once)

    void onTap() override { start(unlockWhenReached()); }

private:
    Routine unlockWhenReached();
    void open();
};

// The first tap on Lili starts her talk and lights a flare.
class LiliFuckingCode final : public Component {
public:
    Ref<Object> FlareObject;
    bool once = false;  // tapped
    GLOAM_FIELDS(FlareObject, once)

    void onTap() override;
};

// Shows in the log that a collider takes taps.
class ifTouchDoSomething final : public Component {
public:
    void onTap() override { log().info("test"); }
};

}  // namespace gloam
