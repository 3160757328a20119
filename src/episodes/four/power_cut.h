#pragma once

#include "engine/engine.h"

// The power fails, and comes back further on.
namespace gloam {

// A door where the power fails, whether the player tries it or walks past. His torch then finds a monster.
class IfTouchDoorElecDown final : public Component {
public:
    Ref<Object> Player, Monster;
    Ref<Object> ScaryGirl;  // the scare lasts until the Dialogue on this has ended
    bool once = false;      // from the power cut until the scare, and again when that is over
    GLOAM_FIELDS(Player, Monster, ScaryGirl, once)

    void onCreate() override { start(haunt()); }
    void onTap() override { start(cutPowerWhenReached()); }

private:
    Routine haunt();
    Routine cutPowerWhenReached();
    void cutPower();
    void showMonster();
    void dismissMonster();

    bool powerIsCut_ = false;  // for good, unlike `once`
};

// Brings the light back when the player is to its right.
class ElecBack final : public Component {
public:
    Ref<Object> Player, Lightt;
    bool once = false;  // done
    GLOAM_FIELDS(Player, Lightt, once)

    void onCreate() override { start(restoreWhenPassed()); }

private:
    Routine restoreWhenPassed();
};

}  // namespace gloam
