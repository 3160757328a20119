/*
 * Lets events steer playing animations: start a clip, change its speed, set its time or fade to
 * another. Most of the methods look up the player or animator at each call and do nothing if there
 * is none.
 */
#include "components/poses/clip_controls.h"

#include "core/idioms/count_up.h"

namespace gloam {

void PlayObjectAnimation::onEnable() {
    if (const auto player = Objectt->get<ClipPlayer>()) player->play(AnimName);
}

void ChangeAnimationSpeedByEvent::AnimationSpeed(float AnimSpeed) {
    if (const auto player = get<ClipPlayer>()) player->setSpeed(player->clip, AnimSpeed);
}

void changeAnimatorSpeed::AnimationSpeed(float AnimSpeed) {
    if (const auto animator = get<Animator>()) animator->speed = AnimSpeed;
    // One number drives both, so an animation slowed to 0.5 has its sound pitched at 0.5 too.
    if (const auto source = get<AudioSource>()) source->pitch = AnimSpeed;
}

void LoopBreaker::ChangeAnimaToOnce(const std::string& AnimationName) {
    countUp(Times);
    // The threshold is drawn afresh at every call, so a break grows likelier as the count climbs.
    // With 2 and 4 as the bounds, a count of 2 never breaks the loop and a count of 5 is sure to.
    AfterTimes = random().whole(MinTimes, MaxTimes);
    if (Times > AfterTimes) {
        crossFadeToOnce(AnimationName);
        Times = 0;
    }
}

void ChangeAnimByAnim::crossFade(const std::string& clip) const {
    if (const auto player = get<ClipPlayer>()) player->crossFade(clip, 0.5f);
}

void ChangeAnimByAnimator::crossFade(const std::string& state, float normalisedDuration) const {
    constexpr float kHalfwayIn = 0.5f;
    if (const auto animator = get<Animator>()) animator->crossFade(state, normalisedDuration, kHalfwayIn);
}

void KeepLoop::Loop(int frame) {
    constexpr float kFramesPerSecond = 16;
    // Frames are counted at a fixed 16 a second, so frame 8 means 0.5 s into the clip.
    const float time = static_cast<float>(frame) / kFramesPerSecond;
    if (const auto player = get<ClipPlayer>()) player->setTime("SinaDlook", time);
}

}  // namespace gloam
