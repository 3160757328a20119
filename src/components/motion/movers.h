#pragma once

#include "engine/engine.h"

namespace gloam {

// Moves along x at a steady speed.
class Drifter : public Component {
public:
    float speed = 0;  // units per second
    GLOAM_FIELDS(speed)

protected:
    void drift() const { object().move(speed * frameTime(), 0); }
};

// Drifts for as long as it is enabled.
class ObjMover final : public Drifter {
public:
    void onFrame() override { drift(); }
};

// Drifts for one frame at each call.
class SimpleMove final : public Drifter {
public:
    GLOAM_METHODS(MoveIt)

    void MoveIt() { drift(); }
};

// A piece of passing background, which is destroyed once it has drifted out on the left.
class BgMove final : public Drifter {
public:
    void onFrame() override { x() < kLeftEdge ? object().destroy() : drift(); }

private:
    static constexpr float kLeftEdge = 64;
};

// A camera that travels right and rolls, ever faster, until it has arrived.
class ScrollCamera final : public Component {
public:
    float destinition = 0;  // the x at which it stops
    float MoveSpeed = 0;
    float RotSpeed = 0;
    float IncreaseSpeed = 0;
    GLOAM_FIELDS(destinition, MoveSpeed, RotSpeed, IncreaseSpeed)

    void onFrame() override;
};

// Travels to and fro between two limits once it has been seen. Each return into view adds to its pace.
class Shuttle : public Component {
public:
    void onVisible() override { start(travel()); }

protected:
    // One of the two directions along the axis.
    struct Leg {
        bool& underway;
        float limit;
        float stride;
    };
    // Where one step leads from `at`.
    static float advance(float at, Leg rising, Leg falling);

private:
    Routine travel();
    virtual void step() = 0;
};

// Shuttles along x.
class MoveBackAndForth final : public Shuttle {
public:
    float RightLimit = 0, LeftLimit = 0;
    float Speed = 0;  // units per second
    bool GoRight = false;
    bool GoLeft = true;
    GLOAM_FIELDS(RightLimit, LeftLimit, Speed, GoRight, GoLeft)

private:
    void step() override;
};

// Shuttles along y.
class MoveUpDown final : public Shuttle {
public:
    float UpLimit = 0, DownLimit = 0;
    float UpSpeed = 0, DownSpeed = 0;  // hundredths of a unit per step
    bool GoUp = false;
    bool GoDown = true;
    GLOAM_FIELDS(UpLimit, DownLimit, UpSpeed, DownSpeed, GoUp, GoDown)

private:
    void step() override;
};

// Jitters about at random, from when it is first enabled or seen.
class Insect final : public Component {
public:
    float Timer = 70;  // multiplies MoveRange into units per second
    float MoveRange = 0.01f;
    GLOAM_FIELDS(Timer, MoveRange)

    void onStart() override { start(jitter()); }
    void onVisible() override { setEnabled(true); }
    void onInvisible() override { setEnabled(false); }

private:
    Routine jitter();
};

}  // namespace gloam
