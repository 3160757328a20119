#pragma once

#include "engine/engine.h"

// The run towards the fall, and what follows the landing.
namespace gloam {

// Starts the run towards the fall, and ends its shot when both the talk and the timeline are through.
class CloseToFall final : public Component {
public:
    Ref<Object> Player, MainCamera;
    Ref<Object> SecondCam;  // carries the CutSceneCamera, the Dialogue and the CameraEndScene
    bool once = false;      // he is running
    GLOAM_FIELDS(Player, MainCamera, SecondCam, once)

    void onFrame() override;

private:
    Routine followTheShot();
};

// After the landing the player cannot run, until a last talk has given him the companion switch.
class SinaAfterFall final : public Component {
public:
    Ref<Object> Player, Kh;
    Ref<Object> SeedDialog, LastDialog, Tutorial;
    bool once = false;  // the tutorial is over
    GLOAM_FIELDS(Player, Kh, SeedDialog, LastDialog, Tutorial, once)

    void onCreate() override { start(recover()); }

private:
    Routine recover();
    Routine teachTheSwitch();
};

// The player gets to his feet when a talk has ended.
class SinaStandUp final : public Component {
public:
    Ref<Object> Player;
    Ref<Object> CinemaObj;  // carries the Dialogue
    bool once = true;       // he is not up yet
    GLOAM_FIELDS(Player, CinemaObj, once)

    void onCreate() override { start(standUpAfterTheTalk()); }

private:
    Routine standUpAfterTheTalk();
};

// A character who watches the companion fly by, and talks to a player who faces him from the right.
class LookForOthers final : public Component {
public:
    Ref<Object> Kh, Player, CinemaObject;
    int PosNumberR = 0, PosNumberL = 0;  // his poses for looking right and left
    bool once = false;                   // he has been approached
    GLOAM_FIELDS(Kh, Player, CinemaObject, PosNumberR, PosNumberL, once)

    void onCreate() override { start(watchCompanion()); }
    void onTap() override { start(talkWhenApproached()); }

private:
    Routine watchCompanion();
    Routine talkWhenApproached();
    bool isApproached() const;
};

}  // namespace gloam
