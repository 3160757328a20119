#pragma once

#include "mechanics/gun/flyer.h"

namespace gloam {

// Flies at the rig of the running fight, and dies of a tap.
class KhEnemy final : public Flyer {
public:
    Ref<Object> Player;  // the rig
    bool once = false;   // it has been shot
    GLOAM_MORE_FIELDS(Flyer, Player, once)

    void onFrame() override { homeIn({Player->x() + 0.5f, Player->y()}); }
    void onTap() override;

private:
    static constexpr int kAttackPose = 1, kDeathPose = 999;

    float preyX() const override { return Player->x(); }
    bool dying() const override;
    Routine attack() override;
};

// Wakes when the rig comes near and walks at it from the right. Only then does a finger on it kill it.
class JinEnemy final : public Component {
public:
    Ref<Object> Player;  // the rig
    float WalkSpeed = 0;
    float StopX = 0;                       // how far from the rig it attacks
    Ref<Object> Head, Body, FootR, FootL;  // hit zones, each with an IfTouchBoolean
    float DistanceToStart = 0;
    bool once = true;  // flips at the end of each stage
    GLOAM_FIELDS(Player, WalkSpeed, StopX, Head, Body, FootR, FootL, DistanceToStart, once)

    void onCreate() override { start(stalk()); }

private:
    // The waking clip itself must end by setting the walking pose.
    static constexpr int kWakingPose = 999, kWalkingPose = 1, kAttackPose = 2;
    static constexpr int kBodyHitPose = 101, kHeadHitPose = 102, kFootHitPose = 103;

    Routine stalk();
    void step();
    void dieIfHeld(const Ref<Object>& zone, int pose);
};

// A short-lived thing that can be shot while it is right of a line.
class DestroyWithBullet final : public Component {
public:
    std::string AnimName;
    float XLimit = 0;
    GLOAM_FIELDS(AnimName, XLimit)

    void onCreate() override { object().destroy(3); }
    void onTap() override;
};

}  // namespace gloam
