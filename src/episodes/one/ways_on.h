#pragma once

#include "engine/engine.h"

// The doors and exits of the first episode.
namespace gloam {

// Once armed, leads to the next scene when the player walks back past it.
class JinCheck final : public Component {
public:
    Ref<Object> Player;
    bool BoolOk = false;  // armed
    bool once = false;    // holds the check off; no script sets it
    GLOAM_FIELDS(Player, BoolOk, once)

    void onStart() override { start(leaveWhenPassed()); }

private:
    Routine leaveWhenPassed();
};

// The last door, for a player who has found its code.
class Open666 final : public Component {
public:
    bool FoundPass = false;
    Ref<Object> Player;
    GLOAM_FIELDS(FoundPass, Player)

    void onTap() override { start(openWhenReached()); }

private:
    Routine openWhenReached();
};

// A door to break down with the mace, the item "gorz".
class TouchGorzDoor final : public Component {
public:
    Ref<Object> MainCamera, Cam2, ObjectToActive;
    Ref<Object> GorzUselless;  // the spent mace
    Ref<Object> DoorBroken, Player;
    bool once = false;  // broken
    GLOAM_FIELDS(MainCamera, Cam2, ObjectToActive, GorzUselless, DoorBroken, Player, once)

    void onTap() override { start(breakWhenReached()); }

private:
    Routine breakWhenReached();
};

}  // namespace gloam
