#pragma once

#include "mechanics/idioms/spawn_ramp.h"

namespace gloam {

// Has figures pop up at random places of the devil-tap game, each followed by a piece of decoration.
class PopUpMaker : public SpawnRamp {
public:
    int waitBeforeStart = 0;
    float& MaxDelay = longest_.initial;
    float& MinDelay = shortest_.initial;
    float IcreaseSpeed = 0;  // what both bounds lose in a second
    GLOAM_FIELDS(waitBeforeStart, MaxDelay, MinDelay, IcreaseSpeed)

    void onCreate() override { start(spawnForever()); }
    void onFrame() override;

protected:
    explicit PopUpMaker(float lowestY) : lowestY_(lowestY) {}

private:
    virtual void popUp(Vec2 place) = 0;
    virtual const Template& decoration() const = 0;
    Routine spawnForever();

    float lowestY_;
};

// Sends the devils. With each one the background reddens and the music rises.
class JinMaker final : public PopUpMaker {
public:
    Template Jin, Fog;
    Ref<Camera> MainCamera;  // its object plays the music
    float& JinDelayMax = longest_.cut;
    float& JinDelayMin = shortest_.cut;
    GLOAM_MORE_FIELDS(PopUpMaker, Jin, Fog, MainCamera, JinDelayMax, JinDelayMin)

    JinMaker() : PopUpMaker(-0.7f) {}

private:
    void popUp(Vec2 place) override;
    const Template& decoration() const override { return Fog; }
};

// Sends the friendly ghosts.
class GhostMaker final : public PopUpMaker {
public:
    Template Ghost, OtherObj;
    float& GhostDelayMax = longest_.cut;
    float& GhostDelayMin = shortest_.cut;
    GLOAM_MORE_FIELDS(PopUpMaker, Ghost, OtherObj, GhostDelayMax, GhostDelayMin)

    GhostMaker() : PopUpMaker(-0.9f) {}

private:
    void popUp(Vec2 place) override { spawn(Ghost, Vec3(place, 0)); }
    const Template& decoration() const override { return OtherObj; }
};

}  // namespace gloam
