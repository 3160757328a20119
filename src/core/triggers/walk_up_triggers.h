#pragma once

#include "engine/engine.h"

namespace gloam {

// An object that acts when the player has walked up to it after a tap. Every tap waits on its own, and the
// first to see him arrive acts.
class WalkUpTrigger : public Component {
public:
    Ref<Object> Player;
    GLOAM_FIELDS(Player)

    void onTap() override { start(actOnArrival()); }

protected:
    explicit WalkUpTrigger(float pollInterval = 0.1f) : pollInterval_(pollInterval) {}

    // By default, when his hand is on it.
    virtual bool arrived() const;
    void rearm() { acted_ = false; }

private:
    virtual void act() = 0;
    Routine actOnArrival();

    every pollInterval_;
    bool acted_ = false;
};

// Moves the player to the x of another door, once and without a fade.
class Doors final : public WalkUpTrigger {
public:
    Ref<Object> OtherDoor;
    GLOAM_MORE_FIELDS(WalkUpTrigger, OtherDoor)

    Doors() : WalkUpTrigger(0.01f) {}

private:
    bool arrived() const override;
    void act() override { Player->setX(OtherDoor->x()); }
};

// Plays a clip once.
class PlayAnimIfTouch final : public WalkUpTrigger {
public:
    std::string AnimationName;
    bool StayStoped = false;  // it has played; set from the beginning, it shows the clip's end
    GLOAM_MORE_FIELDS(WalkUpTrigger, AnimationName, StayStoped)

    void onCreate() override;
    void onTap() override;

private:
    void act() override;
};

// Takes a pose and holds the player until that has played through, as often as he likes.
class PlayPosAnimIfTouch final : public WalkUpTrigger {
public:
    int PosNumber = 0;
    GLOAM_MORE_FIELDS(WalkUpTrigger, PosNumber)

private:
    void act() override { start(holdPose()); }
    Routine holdPose();
};

// Plays one of two clips once, by the side that the player is on, if he carries anything at all.
class IfTouchPlayAnimation final : public WalkUpTrigger {
public:
    std::string AnimName1;     // from the left
    std::string AnimName2;     // from the right
    bool EndAnimBool = false;  // for the clips to set and the guards to read
    GLOAM_MORE_FIELDS(WalkUpTrigger, AnimName1, AnimName2, EndAnimBool)

private:
    bool arrived() const override;
    void act() override;
};

// Shows a hidden picture, and leaves the player locked in front of it.
class IfTouchShow final : public WalkUpTrigger {
public:
    Ref<Object> ObjToShow;
    GLOAM_MORE_FIELDS(WalkUpTrigger, ObjToShow)

private:
    void act() override;
};

// On such a picture: lets the player go, and takes the picture away.
class IfTouchWalkAndDisable final : public Component {
public:
    Ref<Object> Player;
    GLOAM_FIELDS(Player)
    GLOAM_METHODS(WalkAndDestroy)

    void WalkAndDestroy();

private:
    bool once = false;  // he has been let go
};

}  // namespace gloam
