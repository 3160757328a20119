#pragma once

#include "engine/engine.h"

namespace gloam {

// A heavy statue. The player leans against it, and fast tapping anywhere pushes it away.
class AnimTap final : public Component {
public:
    Ref<Object> Player;
    Ref<Object> ObjToActive;  // optional
    bool once = false;        // he is leaning in
    bool once2 = false;       // taps count
    float xx = 33;            // the effort, in hundredths of the push clip
    int Timer = 0;            // above 0 while the last tap is fresh
    float Power = 15;         // a tap's effort, per second of its frame
    GLOAM_FIELDS(Player, ObjToActive, once, once2, xx, Timer, Power)
    GLOAM_METHODS(DoIt)

    void onTap() override { start(leanInWhenNear()); }
    void onFrame() override;

    Routine DoIt();  // frees the player

private:
    Routine leanInWhenNear();
    void strain(Animator& player);
    void giveWay(Animator& player);

    bool moved_ = false;
};

}  // namespace gloam
