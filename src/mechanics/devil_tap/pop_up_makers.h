#pragma once

#include "components/idioms/spawn_if_room.h"
#include "mechanics/idioms/spawn_ramp.h"

namespace gloam {

// Has figures pop up at random places of the devil-tap game, each followed by a piece of decoration. Its
// SpawnRamp starts from MinDelay and MaxDelay, and what is taken off them grows by IcreaseSpeed a second.
class PopUpMaker : public Component {
public:
    int waitBeforeStart = 0;
    float MaxDelay = 0, MinDelay = 0;  // in seconds
    float IcreaseSpeed = 0;
    GLOAM_FIELDS(waitBeforeStart, MaxDelay, MinDelay, IcreaseSpeed)

    void onCreate() override { start(spawnForever()); }
    void onFrame() override;

protected:
    explicit PopUpMaker(float lowestY) : lowestY_(lowestY) {}

    // What is taken off MaxDelay and MinDelay. Each maker names the two for its figures.
    struct Taken {
        float& DelayMax;
        float& DelayMin;
    };

private:
    virtual Taken taken() = 0;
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
    float JinDelayMax = 0, JinDelayMin = 0;
    GLOAM_MORE_FIELDS(PopUpMaker, Jin, Fog, MainCamera, JinDelayMax, JinDelayMin)

    JinMaker() : PopUpMaker(-0.7f) {}

private:
    Taken taken() override { return {JinDelayMax, JinDelayMin}; }
    void popUp(Vec2 place) override;
    const Template& decoration() const override { return Fog; }
};

// Sends the friendly ghosts.
class GhostMaker final : public PopUpMaker {
public:
    Template Ghost, OtherObj;
    float GhostDelayMax = 0, GhostDelayMin = 0;
    GLOAM_MORE_FIELDS(PopUpMaker, Ghost, OtherObj, GhostDelayMax, GhostDelayMin)

    GhostMaker() : PopUpMaker(-0.9f) {}

private:
    Taken taken() override { return {GhostDelayMax, GhostDelayMin}; }
    void popUp(Vec2 place) override { spawnIfRoom(*this, Ghost, Vec3(place, 0)); }
    const Template& decoration() const override { return OtherObj; }
};

}  // namespace gloam
