#pragma once

#include "engine/engine.h"

namespace gloam {

// Changes something at random, waits a short random time, and does so again until its object is deactivated.
// Every enable adds a loop, and disabling ends none.
class ShakeLoop : public Component {
public:
    void onEnable() override { start(loop()); }

private:
    Routine loop();

    virtual void begin() {}
    virtual void shake() = 0;
    virtual float pause() const = 0;  // in seconds
};

// A trembling that others may strengthen or calm while it runs. It begins with two loops.
class Tremor : public ShakeLoop {
public:
    float ShakyAmount = 1;  // how far to either side
    float speed = 0.5f;     // the longest pause
    GLOAM_FIELDS(ShakyAmount, speed)

    void onStart() override { onEnable(); }

protected:
    float jolt() const { return random().spread(ShakyAmount); }

private:
    float pause() const override { return random().range(0.001f, speed); }
};

// Shakes its object up and down.
class ShakyMove final : public Tremor {
public:
    float FirstPos = 0;  // the y at which the newest loop began
    GLOAM_MORE_FIELDS(Tremor, FirstPos)

private:
    void begin() override { FirstPos = y(); }
    void shake() override { object().setY(FirstPos + jolt()); }
};

// Rocks its object, which never returns to a resting angle.
class ShakyRotate final : public Tremor {
public:
    float RotateSpeed = 0;  // of the last step, in degrees per second
    GLOAM_MORE_FIELDS(Tremor, RotateSpeed)

private:
    void shake() override;
};

// Shakes its camera's zoom.
class shakyZoom final : public Tremor {
public:
    float FirstZoom = 0;  // the size at which the newest loop began
    GLOAM_MORE_FIELDS(Tremor, FirstZoom)

private:
    void begin() override { FirstZoom = get<Camera>()->size; }
    void shake() override { get<Camera>()->size = FirstZoom + jolt(); }
};

// A light whose sprites flicker together, with a sound at each bright flash. A piece hidden when a loop
// begins flickers too once it is shown.
class Flicker : public ShakeLoop {
public:
    float MaxAlpha = 0.6f;
    Ref<Object> me;  // where the sound comes from; unset: silent
    GLOAM_FIELDS(MaxAlpha, me)

private:
    void begin() override { sprites_ = object().getInAllChildren<Sprite>(); }
    void shake() override;
    float pause() const override { return random().range(0.01f, 0.2f); }
    virtual std::string_view cue() const = 0;

    std::vector<Ref<Sprite>> sprites_;
};

// A flicker with a sound of the scene's choosing.
class TvLightShake final : public Flicker {
public:
    std::string AudioName;
    GLOAM_MORE_FIELDS(Flicker, AudioName)

private:
    std::string_view cue() const override { return AudioName; }
};

// A failing lamp that sparks.
class LightShake final : public Flicker {
    std::string_view cue() const override { return "spark"; }
};

}  // namespace gloam
