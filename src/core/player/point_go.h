#pragma once

#include "core/player/walker.h"

namespace gloam {

// The player controller, and the flags through which everything else borrows the player. Triggers tagged
// "stopper" block his way, and ones tagged "leppe" carry him up or down a stair.
class PointGo2 final : public Walker {
public:
    int cutanim = 0;  // a cutscene clip for the animator; 0 is none
    Ref<Camera> MainCamera;
    bool DisableWalking = false;  // the walk lock; only others set or clear it
    bool DisableRun = false;
    bool StairIsBig = false;
    bool ShowScar = false;
    Ref<Object> Scar;           // optional; on the side of his face that shows when he looks right
    int CinematicEnd = 0;       // 1 for a second after a cutscene clip has ended
    float StairHeight = 0.54f;  // climbed per second on a small stair
    bool AnimBool = false;      // for clips to set and story scripts to read
    GLOAM_MORE_FIELDS(Walker, cutanim, MainCamera, DisableWalking, DisableRun, StairIsBig, ShowScar, Scar,
                      CinematicEnd, StairHeight, AnimBool)
    GLOAM_METHODS(EndCheck, negaf, Flip, timer, TouchFunc, TouchFuncStopper)

    // The object that the last accepted tap hit, found again by its name. None once it is gone.
    static Ref<Object> tappedObject(World& world);

    void onFrame() override;
    void onTriggerEnter(Object& zone) override;
    void onTriggerStay(Object& zone) override;
    void onTriggerExit(Object& zone) override;

    // The event with which a cutscene clip ends.
    Routine EndCheck(int CinemaEnd);
    void TouchFunc();  // the choice between walking and running
    void TouchFuncStopper() { moveSpeed = WalkSpeed; }

private:
    enum class Stair { None, Down, Up };

    Statics& lastTap() const override { return world().statics<PointGo2>(); }
    void pushToAnimator();
    void acceptTap();
    void approach(Object& target);
    // 1 while he moves towards the zone, -1 away from it, otherwise 0.
    float courseTo(const Object& zone) const;
    Routine takeStair(Ref<Object> stair);
    Routine climb(Ref<Object> stair, Stair direction);
    void leaveStair(const Object& stair);

    int leppe = 0;  // 1 on a stair
    Stair StairDU = Stair::None;
    float PlayerPosY = 0;     // where he last entered a trigger
    bool ItsStopper = false;  // a stopper lies ahead, so taps leave the speed alone
};

}  // namespace gloam
