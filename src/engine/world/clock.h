#pragma once

#include <algorithm>
#include <cstdint>

namespace gloam {

// Game time is real time times the time scale. All of it is in seconds and outlives a scene load.
class Clock {
public:
    static constexpr float kFixedStep = 0.02f;
    static constexpr float kLongestFrame = 1.0f / 3;
    static constexpr float kFastest = 100;

    double now() const { return now_; }
    double realNow() const { return realNow_; }
    // The scaled length of this frame or, within a fixed step, of that step.
    float frameTime() const { return inFixedStep_ ? kFixedStep : frameTime_; }
    float realFrameTime() const { return realFrameTime_; }
    std::uint64_t frameCount() const { return frameCount_; }

    float scale() const { return scale_; }
    // Takes effect with the next frame.
    void setScale(float scale) { scale_ = scale > 0 ? std::min(scale, kFastest) : 0; }

    // Whether `moment` has come, allowing for the rounding in a sum of frame times.
    bool reached(double moment) const { return now_ + kRounding >= moment; }
    bool reachedInRealTime(double moment) const { return realNow_ + kRounding >= moment; }

private:
    friend class World;
    static constexpr double kRounding = 1e-6;

    void advance(float realSeconds) {
        realFrameTime_ = realSeconds > 0 ? std::min(realSeconds, kLongestFrame) : 0;
        frameTime_ = realFrameTime_ * scale_;
        realNow_ += realFrameTime_;
        now_ += frameTime_;
        ++frameCount_;
    }

    // True, and within a fixed step, for as long as one is due.
    bool nextFixedStep() {
        inFixedStep_ = reached(fixedNow_ + kFixedStep);
        if (inFixedStep_) fixedNow_ += kFixedStep;
        return inFixedStep_;
    }

    double now_ = 0;
    double realNow_ = 0;
    double fixedNow_ = 0;
    float frameTime_ = 0;
    float realFrameTime_ = 0;
    float scale_ = 1;
    bool inFixedStep_ = false;
    std::uint64_t frameCount_ = 0;
};

}  // namespace gloam
