#pragma once

#include "components/idioms/level_transition_fade.h"

namespace gloam {

// An elevator that opens when its way is clear, closes on the player and takes him to the next scene.
class ElevatorDoor : public LevelTransitionFade {
public:
    Ref<Object> Player;
    Ref<Object> Elevator;    // plays the two clips
    Ref<Object> Colliderr;   // the door stays shut while this exists
    bool ReadyToGo = false;  // the transition is running
    std::string OpenAnim = "ElevatorOpen";
    std::string CloseAnim = "ElevatorClose";
    bool GoNextLevel = true;  // otherwise it only opens
    bool once2 = false;       // open, or under way
    GLOAM_MORE_FIELDS(LevelTransitionFade, Player, Elevator, Colliderr, once, overlay.alpha, ReadyToGo,
                      OpenAnim, CloseAnim, GoNextLevel, once2)
    GLOAM_METHODS(GoLevel)

    void onCreate() override { start(ride()); }
    void onFrame() override;
    void onGui(Gui& gui) override;

private:
    virtual void onOpened() {}
    Routine ride();
};

// The plain one.
class Elevatorr final : public ElevatorDoor {};

// One that also poses the player as it opens.
class AlisterDoor final : public ElevatorDoor {
    void onOpened() override;
};

}  // namespace gloam
