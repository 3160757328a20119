#pragma once

#include "engine/engine.h"

// Cutscenes that begin when the player walks past a point. The shot on `Cam2` hands control back.
namespace gloam {

// Once the player has been to the far end and come back, the wire is gone and a stone and a card lie there.
class LeveLcontroller1 final : public Component {
public:
    Ref<Object> Player;           // found by name at the start
    bool chekedDoor1 = false;     // he has been to the far end
    bool BloodyStonebul = false;  // done
    Ref<Object> BloodyStone, Card, Cam2;
    GLOAM_FIELDS(Player, chekedDoor1, BloodyStonebul, BloodyStone, Card, Cam2)

    void onStart() override { start(revealOnReturn()); }

private:
    Routine revealOnReturn();
};

// Arms a HeadacheLevel1 when the player is to its left.
class headacheActivator final : public Component {
public:
    Ref<Object> Player, HeadAcheObj;
    GLOAM_FIELDS(Player, HeadAcheObj)

    void onStart() override { start(armWhenPassed()); }

private:
    Routine armWhenPassed();
};

// A headache that strikes to its right, once it has been armed.
class HeadacheLevel1 final : public Component {
public:
    Ref<Object> Cam2, ObjectToActive, Player;
    bool BoolOk = false;  // armed
    bool once = false;    // has struck
    GLOAM_FIELDS(Cam2, ObjectToActive, Player, BoolOk, once)

    void onStart() override { start(strikeWhenPassed()); }

private:
    Routine strikeWhenPassed();
};

// A headache that needs no arming, and that the player acts out himself.
class HeadAche final : public Component {
public:
    Ref<Object> Cam2;
    Ref<Object> ObjectToActive;  // optional
    Ref<Object> Player;
    bool once = false;  // has struck
    GLOAM_FIELDS(Cam2, ObjectToActive, Player, once)

    void onStart() override { start(strikeWhenPassed()); }

private:
    Routine strikeWhenPassed();
};

}  // namespace gloam
