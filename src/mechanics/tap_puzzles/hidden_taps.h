#pragma once

#include "mechanics/idioms/tap_sequence.h"

namespace gloam {

// Reveals a hidden object.
class HiddenItemTap final : public TapSequence {
public:
    std::string AnimName;
    Ref<Object> ObjectToActive;  // optional
    GLOAM_MORE_FIELDS(TapSequence, AnimName, ObjectToActive)
    GLOAM_METHODS(DoTheTask)

    void DoTheTask();

private:
    void act() override { DoTheTask(); }
};

// Awards a collectible, shows it off and vanishes.
class HiddenCube final : public TapSequence {
public:
    Ref<Object> Player;  // optional; held still meanwhile
    std::string AudioName = "secret";
    std::string AnimName, AnimEnd;
    bool once = false;  // the show is over
    int itemnumber = 0;
    GLOAM_MORE_FIELDS(TapSequence, Player, AudioName, AnimName, AnimEnd, once, itemnumber)
    GLOAM_METHODS(DoTheTask)

    Routine DoTheTask();

private:
    void act() override { start(DoTheTask()); }
};

// A portal, good for one trip, between the upper place of its scene and the lower, where time runs slow.
class CountTaps final : public TapSequence {
public:
    std::string AudioName;                                // of each tap
    std::string AudioPortName, AudioPortBack;             // going down, and up
    Ref<Object> ObjToActive, ObjToDeactive, CamToActive;  // all optional
    Ref<Camera> MainCamera;                               // optional
    Ref<Object> Player;
    GLOAM_MORE_FIELDS(TapSequence, AudioName, AudioPortName, AudioPortBack, ObjToActive, ObjToDeactive,
                      CamToActive, MainCamera, Player)
    GLOAM_METHODS(DoTheTask)

    Routine DoTheTask();

private:
    void soundTap() override { audio().play(AudioName); }
    void act() override { start(DoTheTask()); }
    Routine warp(std::string cue, Vec2 to);
};

}  // namespace gloam
