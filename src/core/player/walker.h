#pragma once

#include "engine/engine.h"

namespace gloam {

// What the two player controllers share: walking along x to a tap, running on a quick second one, and the
// look or pick pose at the tapped object.
class Walker : public Component {
public:
    // What the last accepted tap led to. Each controller kind has one for the whole game.
    struct Statics {
        Ref<BoxCollider> hit;
        bool typekon = false;  // the player has arrived and stands still until his remark begins
    };

    Ref<Animator> anim;
    bool FacingRight = false;   // despite the name, true while he faces left
    float chek = 0;             // 1 from a tap until he stops at the tapped object
    bool click = false;         // for half a second after a tap
    bool MidAnimation = false;  // the second half of the pose, in which the tapped object reacts
    GLOAM_FIELDS(anim, FacingRight, chek, click, MidAnimation)

    void onCreate() override { lastTap() = {}; }
    void onStart() override { anim = get<Animator>(); }

    Routine negaf();  // the look or pick pose at the tapped object
    void Flip();
    Routine timer();  // ends `click`

protected:
    static constexpr float WalkSpeed = 1.25f;  // units per second
    static constexpr float RunSpeed = 2.9f;
    static constexpr float kStoppingDistance = 0.35f;

    virtual Statics& lastTap() const = 0;
    void settleSpeed();
    void pushPoses() const;
    bool takesTapAt(Vec2 pixel) const;
    void chooseSpeed(bool mayRun);
    // Sets off towards the tap. True if that turned him round.
    bool headFor(Vec2 pixel);
    void arrive();
    // With nothing to stop at, he walks until he is past the tap.
    void walkPastTap();
    void stride(float speed);

    float moveSpeed = 0;
    float moveDirection = 1;  // -1, 0 or 1
    float moveToward = 0;     // the tap's x
    double doubleClickStart = -1;
    int look = 0;  // 1 up, 2 middle, 3 down
    int pick = 0;
    bool Run = false;
    bool Stoped = false;  // held by a stopper
};

}  // namespace gloam
