#pragma once

#include "core/player/walker.h"

namespace gloam {

// A reduced player controller that reads the first touch. It knows no walk lock and no stairs, and tapped
// objects do not react to it.
class PointGo2Touch final : public Walker {
public:
    GLOAM_METHODS(negaf, Flip, timer, TouchFunc)

    void onFrame() override;
    void onTriggerEnter(Object& zone) override;

    void TouchFunc() { chooseSpeed(true); }

private:
    Statics& lastTap() const override { return world().statics<PointGo2Touch>(); }
    void approach(Object& target);
};

// Its footsteps: plays the object's audio source each time a clip sets `chek`.
class playSound final : public Component {
public:
    bool chek = false;
    GLOAM_FIELDS(chek)

    void onFrame() override;

private:
    bool once = false;  // played in the last frame
};

}  // namespace gloam
