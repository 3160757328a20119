#pragma once

#include "engine/engine.h"

namespace gloam {

// An item that a tap picks up in a way of its own, however many the player carries.
class ScriptedPickUp : public Component {
public:
    std::string ItemDescription, ItemDescriptionEng;
    Image icon;
    GLOAM_FIELDS(ItemDescription, ItemDescriptionEng, icon)

    void onTap() override { start(pickUp()); }

protected:
    void giveTo(const Ref<Camera>& camera, const std::string& name) const;
    // One frame of the sprite's fade. True once it has faded away.
    bool fadeStep() const;

private:
    virtual Routine pickUp() = 0;
};

// Taken a while after the tap, wherever the player is.
class PickObjTouch final : public ScriptedPickUp {
public:
    Ref<Camera> cam;
    std::string AudioPick;
    float WaitBeforePick = 0;
    GLOAM_MORE_FIELDS(ScriptedPickUp, cam, AudioPick, WaitBeforePick)

private:
    Routine pickUp() override;

    bool once = true;  // still there to take
};

// Taken under cover of a fade through black.
class ifTouchFridge final : public ScriptedPickUp {
public:
    std::string AudioPick;
    Ref<Camera> Cam2;  // the one with the item bar
    Ref<Object> Player;
    bool once = false;  // the player has reached it
    GLOAM_MORE_FIELDS(ScriptedPickUp, AudioPick, Cam2, Player, once)

private:
    Routine pickUp() override;
};

// Taken by hand, and followed by a shot from a second camera.
class ifTouchLily final : public ScriptedPickUp {
public:
    Ref<Object> Player;
    Ref<Camera> MainCam;
    Ref<Object> SecondCam;
    bool once = true;  // armed
    std::string ObjectName;
    GLOAM_MORE_FIELDS(ScriptedPickUp, Player, MainCam, SecondCam, once, ObjectName)

private:
    Routine pickUp() override;

    bool once2 = false;  // the item is in the bar
};

}  // namespace gloam
