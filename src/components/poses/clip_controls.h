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

    // Counts a round of the loop, and after enough of them cross-fades to the one-off clip.
    void ChangeAnimaToOnce(const std::string& AnimationName);

private:
    virtual void crossFadeToOnce(const std::string& name) = 0;
};

// Breaks up the loop of a clip player. Both ways it cross-fades over 0.5 s.
class ChangeAnimByAnim final : public LoopBreaker {
public:
    GLOAM_METHODS(ChangeAnimaToOnce, ChangeAnimToLoop)

    void ChangeAnimToLoop(const std::string& AnimationName) { crossFade(AnimationName); }

private:
    void crossFadeToOnce(const std::string& name) override { crossFade(name); }
    void crossFade(const std::string& clip) const;
};

// Breaks up the loop of an animator. Its cross-fades last a share of the state they go to, and start it
// halfway in.
class ChangeAnimByAnimator final : public LoopBreaker {
public:
    GLOAM_METHODS(ChangeAnimaToOnce, ChangeAnimToLoop)

    void ChangeAnimToLoop(const std::string& AnimationName) { crossFade(AnimationName, 0.9f); }

private:
    void crossFadeToOnce(const std::string& name) override { crossFade(name, 0.5f); }
    void crossFade(const std::string& state, float normalisedDuration) const;
};

// Sends Sina's downward look back to one of its frames, which holds him in it.
class KeepLoop final : public Component {
public:
    GLOAM_METHODS(Loop)

    void Loop(int frame);
};

}  // namespace gloam
