#pragma once

#include "engine/engine.h"

// The lamps and the power that comes back.
namespace gloam {

// A lamp's plug, which the player pulls out in a close-up. A tap with an item selected does nothing.
class RemovePlug final : public Component {
public:
    Ref<Object> MainCamera, Player, ObjToActive;
    Ref<Object> HotLamp, Abajur, AbajurOff, AbajurLight;  // the lamp's parts, all optional
    float speed = 0;                                      // how far the camera moves in at each step
    std::string AudioName;
    GLOAM_FIELDS(MainCamera, Player, ObjToActive, HotLamp, Abajur, AbajurOff, AbajurLight, speed, AudioName)
    GLOAM_METHODS(BackToNormal)

    void onTap() override { start(pullWhenReached()); }

    Routine BackToNormal();  // the lamp goes out, and the player is handed back

private:
    Routine pullWhenReached();
};

// Makes a lamp's switch usable whenever it is enabled.
class LampOk final : public Component {
public:
    Ref<Object> Keyy;  // carries the LampKey
    Ref<Object> Obj1ToActive, Obj2ToActive, Obj3ToActive, Obj4ToActive, ObjDeactive1;
    GLOAM_FIELDS(Keyy, Obj1ToActive, Obj2ToActive, Obj3ToActive, Obj4ToActive, ObjDeactive1)

    void onEnable() override;
};

// The power comes on when the player, having been right of this and then left of it, crosses it again.
class SinaPowerON final : public Component {
public:
    Ref<Object> Player, MagikKey;
    bool once = true;    // flips with each stage
    bool step1 = false;  // the camera has begun to return
    bool step2 = false;  // it is back at its height
    GLOAM_FIELDS(Player, MagikKey, once, step1, step2)

    void onCreate() override { start(awaitSecondCrossing()); }

private:
    Routine awaitSecondCrossing();
    Routine powerOn(Ref<Object> camera);
    Routine restoreView(Ref<Object> camera);
};

}  // namespace gloam
