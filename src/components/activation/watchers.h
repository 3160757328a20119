#pragma once

#include "engine/engine.h"

namespace gloam {

// Stops the player as he passes above it and starts what takes him over, which must let him go again.
class ActiveIfPAss final : public Component {
public:
    bool ComeFromLeft = false;
    Ref<Object> Player;
    Ref<Object> ObjToActive;
    std::string ComponentToActive;  // optional, on ObjToActive
    bool once = false;              // done
    GLOAM_FIELDS(ComeFromLeft, Player, ObjToActive, ComponentToActive, once)

    void onStart() override { start(watch()); }

private:
    Routine watch();
};

// Switches an object on when the player has passed, and then its own off.
class ActiveObjIfPass final : public Component {
public:
    bool ComeFromLeft = false;
    Ref<Object> Player;
    Ref<Object> ObjToActive;
    bool once = false;  // done
    GLOAM_FIELDS(ComeFromLeft, Player, ObjToActive, once)

    void onStart() override { start(watch()); }

private:
    Routine watch();
};

// What happens when an object is gone, usually into the inventory.
class AfterObjectPickup final : public Component {
public:
    Ref<Object> ObjWillRemove;
    std::vector<Ref<Object>> ObjToActive, ObjToDeactive;
    std::string AudioName;
    std::string AnimName;       // played if its object has a ClipPlayer
    bool DestroyAtEnd = false;  // switches its own object off afterwards
    bool once = false;          // done
    GLOAM_FIELDS(ObjWillRemove, ObjToActive, ObjToDeactive, AudioName, AnimName, DestroyAtEnd, once)

    void onStart() override { start(watch()); }

private:
    Routine watch();
};

// Brings on a second object when the first is gone.
class ObjectLoop final : public Component {
public:
    Ref<Object> FirstObject, SecondObject;
    bool once = false;  // done
    GLOAM_FIELDS(FirstObject, SecondObject, once)

    void onStart() override { start(watch()); }

private:
    Routine watch();
};

// After a tap, switches another place's camera on while the main camera's fade is black.
class ActiveCameraNewPlace final : public Component {
public:
    Ref<Object> CamToActive;
    Ref<Object> MainCam;
    bool once = true;  // still to come
    GLOAM_FIELDS(CamToActive, MainCam, once)

    void onTap() override { start(watch()); }

private:
    Routine watch();
};

// A door that opens by itself while the player is near.
class LabDoor final : public Component {
public:
    Ref<Object> Player;
    bool once = true;   // it works
    bool once2 = true;  // it is closed
    std::string Animation1 = "LabDoorOpen";
    std::string Animation2 = "LabDoorClose";
    GLOAM_FIELDS(Player, once, once2, Animation1, Animation2)

    void onStart() override { start(watch()); }

private:
    Routine watch();
};

}  // namespace gloam
