#pragma once

#include "engine/engine.h"

// Asmodus, and the axe without which he cannot be fought.
namespace gloam {

// His first appearance. It never releases the walk lock; the scene has to.
class AsmodusFirstScene final : public Component {
public:
    Ref<Object> Player, Asmodus;
    bool once = true;  // false during the talk
    GLOAM_FIELDS(Player, Asmodus, once)

    void onCreate() override { start(appearWhenPassed()); }

private:
    Routine appearWhenPassed();
};

// Once the three pieces have been picked up, they become the axe under a black screen.
class AxeChecker final : public Component {
public:
    Ref<Object> Player;
    Ref<Object> PlayerAxe;         // the axe that he is seen to carry
    Ref<Object> Axe1, Axe2, Axe3;  // the pieces as they lie in the scene
    Ref<Object> Blocker;           // carries AsmodusFight
    bool once = true;              // has no effect
    GLOAM_FIELDS(Player, PlayerAxe, Axe1, Axe2, Axe3, Blocker, once)

    void onCreate() override { start(makeAxeWhenGathered()); }

private:
    Routine makeAxeWhenGathered();
    Routine untilBlack();
    Routine joinPieces();
    Routine showAxe();
    Routine handOverAxe();

    Ref<Object> camera_;
};

// Only something to look at, until the axe is whole. Then it becomes the fight's trigger.
class AsmodusFight final : public Component {
public:
    bool OkForFight = false;  // set by AxeChecker
    bool once = true;         // not armed yet
    GLOAM_FIELDS(OkForFight, once)

    void onCreate() override { start(armWhenAllowed()); }

private:
    Routine armWhenAllowed();
};

}  // namespace gloam
