#pragma once

#include <functional>

#include "engine/engine.h"

namespace gloam::fuzz {

// A player who does whatever can be done, in no order. It favours what is on screen to be tapped, so that
// it gets some way into a scene.
class Monkey {
public:
    // `frame` plays one frame of the world.
    Monkey(World& world, std::uint32_t seed, std::function<void()> frame);

    // One gesture, and a pause.
    void act();

private:
    Vec2 anywhere();
    Vec2 onVirtualScreen(Vec2 fromTopLeft) const;
    Vec2 somethingTappable();
    void wait(int least, int most);
    void hold(Vec2 at, int frames);
    void tap(Vec2 at) { hold(at, 1); }
    void wander();
    void swipe();
    void tapWithTwoFingers();
    void press(Key key, int frames);

    World& world_;
    Input& input_;
    Random random_;
    std::function<void()> frame_;
    bool goingRight_ = true;
};

}  // namespace gloam::fuzz
