#pragma once

#include "engine/engine.h"

namespace gloam {

// On the companion: the task of eating the objects tagged "seed". It marks a seed with one touch, and eats
// the next that it touches after leaving one.
class KhCollectSeeds final : public Component {
public:
    int Seeds = 0;  // eaten
    int MaxSeeds = 2;
    Ref<Object> SeedDialog;
    Ref<Object> Cinematic;  // begins once it has eaten enough and flown to the far end
    Ref<Object> Player;
    Ref<Object> KhAnimObject;
    bool once = false;   // the task is done
    bool once2 = false;  // a seed is marked
    bool once3 = false;  // flips with each comment, so that none is given twice
    bool eatable = false;
    GLOAM_FIELDS(Seeds, MaxSeeds, SeedDialog, Cinematic, Player, KhAnimObject, once, once2, once3, eatable)

    void onCreate() override { start(finishAtFarEnd()); }
    void onTriggerEnter(Object& other) override;
    void onTriggerExit(Object& other) override;

private:
    Routine finishAtFarEnd();
    void finish();
    void mark(Object& seed);
    void eat(Object& seed);
    Routine comment();
    void nextLine() const;
};

// A seed, which shows when the companion has marked it.
class Seed final : public Component {
public:
    bool Eatable = false;  // marked
    bool once = false;     // and shown to be
    GLOAM_FIELDS(Eatable, once)

    void onCreate() override { start(showWhenMarked()); }

private:
    Routine showWhenMarked();
};

}  // namespace gloam
