#pragma once

#include "engine/engine.h"

namespace gloam {

// The rig that stands in for the player wherever he shoots. Its arm and head turn to the finger.
class Gunner : public Component {
public:
    Ref<Object> Arm, Head;
    Ref<Object> Target;  // the aim marker
    bool once = false;   // a shot is in progress
    GLOAM_FIELDS(Arm, Head, Target, once)

protected:
    static constexpr int kFiringPose = 100;

    Vec3 pointUnder(const Touch& touch) const { return mainCamera()->screenToWorld(touch.position); }
    // From the arm to a pixel of the screen.
    float angleTo(Vec2 pixel) const;
    // A press began in this frame, the last shot is over, and there is a main camera to aim through.
    bool triggerPulled() const;
    // Takes the firing pose and holds it: dragging does not aim again.
    void beginShot(Vec3 mark, float angle);
    void endShotOnRelease();
};

// What a creature does to the rig on reaching it. The rig's controller plays the rest.
namespace CaughtState {

void enter(const Object& rig);
bool holds(const Object& rig);

}  // namespace CaughtState

}  // namespace gloam
