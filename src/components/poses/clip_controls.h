#pragma once

#include "engine/engine.h"

namespace gloam {

// Plays a clip on another object whenever it is enabled.
class PlayObjectAnimation final : public Component {
public:
    Ref<Object> Objectt;
    std::string AnimName;
    GLOAM_FIELDS(Objectt, AnimName)

    void onEnable() override;
};

// Lets a clip's events change how fast it plays.
class SpeedControl : public Component {
public:
    float MinSpeed = 0, MaxSpeed = 0;
    GLOAM_FIELDS(MinSpeed, MaxSpeed)
    GLOAM_METHODS(AnimationSpeed, RandomSpeed)

    virtual void AnimationSpeed(float AnimSpeed) = 0;
    void RandomSpeed(float /*ignored*/) { AnimationSpeed(random().range(MinSpeed, MaxSpeed)); }
};

// Controls the speed of a clip player's default clip.
class ChangeAnimationSpeedByEvent final : public SpeedControl {
public:
    void AnimationSpeed(float AnimSpeed) override;
};

// Controls the speed of an animator, and with it the pitch of the object's sound.
class changeAnimatorSpeed final : public SpeedControl {
public:
    void AnimationSpeed(float AnimSpeed) override;
};

// Breaks up an idle loop with a one-off clip after a random number of rounds. An event in the loop calls
// ChangeAnimaToOnce, and one in the one-off clip calls ChangeAnimToLoop.
class LoopBreaker : public Component {
public:
    int Times = 0;  // rounds since the last break
    int MinTimes = 1;
    int MaxTimes = 5;
    int AfterTimes = 0;  // the number to exceed, drawn afresh every round
    GLOAM_FIELDS(Times, MinTimes, MaxTimes, AfterTimes)
    GLOAM_METHODS(ChangeAnimaToOnce, ChangeAnimToLoop)

    void ChangeAnimaToOnce(const std::string& AnimationName);
    virtual void ChangeAnimToLoop(const std::string& AnimationName) = 0;

private:
    virtual void breakTo(const std::string& name) = 0;
};

// Breaks up the loop of a clip player.
class ChangeAnimByAnim final : public LoopBreaker {
public:
    void ChangeAnimToLoop(const std::string& AnimationName) override { breakTo(AnimationName); }

private:
    void breakTo(const std::string& name) override;
};

// Breaks up the loop of an animator.
class ChangeAnimByAnimator final : public LoopBreaker {
public:
    void ChangeAnimToLoop(const std::string& AnimationName) override { fadeTo(AnimationName, 0.9f); }

private:
    void breakTo(const std::string& name) override { fadeTo(name, 0.5f); }
    void fadeTo(const std::string& state, float normalisedDuration) const;
};

// Sends Sina's downward look back to one of its frames, which holds him in it.
class KeepLoop final : public Component {
public:
    GLOAM_METHODS(Loop)

    void Loop(int frame);
};

}  // namespace gloam
