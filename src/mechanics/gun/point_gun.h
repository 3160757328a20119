#pragma once

#include "mechanics/gun/gunner.h"

namespace gloam {

// The rig of the running fight: one finger holds the move pad, and a tap to the right of it fires. The shot
// is only a pose; a creature dies of the same tap landing on it.
class PointGun final : public Gunner {
public:
    Ref<Object> MoverObj;  // the move pad; with its collider off there is no aiming either
    float RunSpeed = 0;
    bool TutorialDisable = false;
    GLOAM_MORE_FIELDS(Gunner, MoverObj, RunSpeed, TutorialDisable)
    GLOAM_METHODS(ResetScene, Exit, Church, Skip)

    void onCreate() override;
    void onFrame() override;

    Routine ResetScene();
    Routine Exit();
    Routine Church();  // on to the next scene
    Routine Skip();    // the tutorial

private:
    void runWhilePadHeld();
    void aim();
};

// A rig in a 3D setting, which turns to wherever a finger is lifted from a collider.
class PointGunT final : public Gunner {
public:
    float ArmFixDegree = 0;  // added to the arm's angle
    float rotateSpeed = 7;
    GLOAM_MORE_FIELDS(Gunner, ArmFixDegree, rotateSpeed)
    GLOAM_METHODS(Click)

    void onFrame() override;
    // Whatever was hit, it aims the same way.
    void Click(const std::string& name);

private:
    void turnToGroundAlong(const Ray& ray);
};

}  // namespace gloam
