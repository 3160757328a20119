#pragma once

#include "engine/engine.h"

// The pit that holds the father's key, and the ways around it.
namespace gloam {

// A zone in which the companion cannot be taken over. Only leaving it low down gives the switch back.
class ChangePlayerDisable final : public Component {
public:
    Ref<Object> Kh, Player;
    GLOAM_FIELDS(Kh, Player)

    void onTriggerEnter(Object& other) override;
    void onTriggerExit(Object& other) override;
};

// The player uses an item to go down into the pit, and leaves the companion above.
class GoingIntoPit final : public Component {
public:
    Ref<Object> Kh, Player, MainCamera;
    Ref<Object> ChainDoor, CinemaObj;
    bool once = false;  // he has gone down
    std::string ObjNeedName;
    GLOAM_FIELDS(Kh, Player, MainCamera, ChainDoor, CinemaObj, once, ObjNeedName)

    void onTap() override { start(descendWhenNear()); }

private:
    Routine descendWhenNear();
    bool mayDescend() const;
};

// The way out of the pit, for a player who has just found the key.
class GoingOutOfPit final : public Component {
public:
    Ref<Object> Kh, Player, MainCamera;
    Ref<Object> CinemaObj;
    bool once = false;  // he is out
    GLOAM_FIELDS(Kh, Player, MainCamera, CinemaObj, once)

    void onTap() override { start(climbWhenNear()); }

private:
    Routine climbWhenNear();
    bool mayClimb() const;
};

// With the key, passing the stairs starts the farewell, and walking on to the left ends the scene.
class StairsToEnd final : public Component {
public:
    Ref<Object> Player, CinemaBye;
    bool once = true;  // false between the farewell and the end
    GLOAM_FIELDS(Player, CinemaBye, once)

    void onCreate() override { start(leaveWithTheKey()); }

private:
    Routine leaveWithTheKey();
    bool bringsKeyPast(float mark);

    Ref<Object> camera_;  // kept, because the farewell may switch it off
};

// A hole that opens for a player who runs at it with the brush. Otherwise it is only something to look at.
class HoleChek final : public Component {
public:
    Ref<Object> Player, HoleCheker;
    GLOAM_FIELDS(Player, HoleCheker)

    void onTriggerEnter(Object& other) override;
};

}  // namespace gloam
