#pragma once

#include "engine/engine.h"

namespace gloam {

// The monster that stops the player in the dark corridor. It has its say, and leaves only when he switches
// the torch off.
class Jumper2 final : public Component {
public:
    Ref<Object> Player;
    Ref<Object> Monster;  // with a Dialogue
    bool once = false;    // flips with each phase
    GLOAM_FIELDS(Player, Monster, once)

    void onCreate() override { start(haunt()); }

private:
    Routine haunt();
    void appear();
};

// The dying torch: it will not stay on to the left of this object, and fails now and then from there to the
// monster.
class Jumpper final : public Component {
public:
    Ref<Object> Player;
    Ref<Object> MonsterGirl;
    bool once = false;   // he is in the stretch where it fails now and then
    bool once2 = false;  // it has been heard to die since it was last on
    GLOAM_FIELDS(Player, MonsterGirl, once, once2)

    void onCreate() override { start(drainTorch()); }

private:
    Routine drainTorch();
    void killTorch();
};

}  // namespace gloam
