#pragma once

#include "engine/engine.h"

// The wounded and the dead whom the player comes upon.
namespace gloam {

// A wounded man, whose cutscene begins at the first tap made from his left.
class ifTouchMeHurted final : public Component {
public:
    Ref<Camera> Cam2;
    Ref<Object> ObjectToActive, Player;
    bool once = false;  // shown
    GLOAM_FIELDS(Cam2, ObjectToActive, Player, once)

    void onTap() override;
};

// A tap swaps the wounded man for his corpse.
class KillHurted final : public Component {
public:
    Ref<Object> Hurted, Killed;  // without both it does nothing
    GLOAM_FIELDS(Hurted, Killed)

    void onTap() override;
};

// The dead enemy. Examining him opens both ways on: the last door, and the way back.
class TouchDeadEnemy final : public Component {
public:
    Ref<Object> LastDoor;  // carries Open666
    Ref<Object> Cam2;
    Ref<Object> JinController;  // carries JinCheck
    bool once = false;          // examined
    GLOAM_FIELDS(LastDoor, Cam2, JinController, once)

    void onTap() override;
};

}  // namespace gloam
