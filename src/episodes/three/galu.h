#pragma once

#include "engine/engine.h"

// Galu and the sword.
namespace gloam {

// A trigger zone that starts the talk at the sword, but only after Galu has had his say.
class SwordSceneStarter final : public Component {
public:
    Ref<Object> GaluDialog, Player;
    Ref<Object> DialogAfter;  // carries the ActiveDialogIfPass of the next talk
    bool once = false;        // Galu has finished
    bool StartOk = false;     // the zone is armed
    GLOAM_FIELDS(GaluDialog, Player, DialogAfter, once, StartOk)

    void onCreate() override { start(armAfterGalu()); }
    void onTriggerEnter(Object& other) override;

private:
    Routine armAfterGalu();
};

// Ends the scene when the player passes to its left with the sword as his newest item.
class GoFightWithGalu final : public Component {
public:
    Ref<Object> Player;
    bool once = false;  // he has left
    GLOAM_FIELDS(Player, once)

    void onCreate() override { start(leaveWithTheSword()); }

private:
    Routine leaveWithTheSword();
    bool bringsSwordPast() const;
};

}  // namespace gloam
