/*
 * Drives the player from the first touch with the shared Walker steps, and plays his footsteps. A
 * touch sets speed and course, approach decides when he has arrived, and stride moves him unless
 * typekon is set. Its tap state is separate from that of PointGo2.
 */
#include "core/player/point_go_touch.h"

#include "core/idioms/staging.h"
#include "core/objects/tappable.h"

namespace gloam {

void PointGo2Touch::onFrame() {
    settleSpeed();
    if (const auto steps = get<playSound>()) steps->setEnabled(moveSpeed != 0);
    // Ends at once unless click is set. As click is set further down, its half second starts in
    // the next frame.
    start(timer());
    pushPoses();

    const Statics& tap = lastTap();
    const auto touches = input().touches();
    if (!touches.empty() && touches[0].phase == Touch::Phase::Began && takesTapAt(touches[0].position)) {
        click = true;
        TouchFunc();
        headFor(touches[0].position);
    }

    const float speed = moveSpeed;
    if (!tap.hit) {
        // A touch right at his own x gives direction 0 and starts no pose.
        walkPastTap();
    } else if (chek == 1 && moveDirection != 0) {
        approach(tap.hit->object());
    }
    if (!tap.typekon) stride(speed);
}

void PointGo2Touch::approach(Object& target) {
    constexpr float kLookingUpDistance = 0.7f;
    const auto usable = target.get<Objects>();
    const auto simple = target.get<ObjectSimple>();
    if (!usable && !simple) return;
    // Things to look up at stop him at 0.7, but an Objects that takes his hand lets him come to
    // 0.35.
    const bool looksUp = (usable && usable->ObjectPos == Pos::Up && !usable->takesHand()) ||
                         (simple && simple->ObjectPos == Poss::Up);
    if (gapInX(object(), target) < (looksUp ? kLookingUpDistance : kStoppingDistance)) arrive();
}

void PointGo2Touch::onTriggerEnter(Object& zone) {
    const float course = (zone.x() - x()) * moveDirection;
    if (zone.tag() != "stopper" || course == 0) return;
    Stoped = course > 0;
    if (Stoped) moveSpeed = 0;
}

void playSound::onFrame() {
    // If chek is set in every frame, the sound plays in every second one: once blocks the frame
    // after a play and is cleared by it.
    once = chek && !once;
    if (!once) return;
    get<AudioSource>()->play();
    chek = false;
}

}  // namespace gloam
