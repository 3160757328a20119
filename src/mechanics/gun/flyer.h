#pragma once

#include "engine/engine.h"

namespace gloam {

// A creature that homes in on its prey, slowing as it nears, and attacks once it is close enough in x.
class Flyer : public Component {
public:
    float MinSpeed = 0, MaxSpeed = 0;    // as a share of the remaining way per second
    float MinHeight = 0, MaxHeight = 0;  // how far below the prey it aims
    float DistncToActiv = 0, DistncToAtack = 0;
    bool once2 = false;  // its attack has been made
    bool Attacking = false;
    float RandomHeight = 0, RandomSpeed = 0;
    GLOAM_FIELDS(MinSpeed, MaxSpeed, MinHeight, MaxHeight, DistncToActiv, DistncToAtack, once2, Attacking,
                 RandomHeight, RandomSpeed)

    void onCreate() override { start(hunt()); }

protected:
    // One frame's flight.
    void homeIn(Vec2 goal);

private:
    virtual float preyX() const = 0;
    virtual bool dying() const = 0;
    virtual Routine attack() = 0;

    bool within(float distance) const { return std::abs(x() - preyX()) < distance; }
    Routine hunt();
};

}  // namespace gloam
