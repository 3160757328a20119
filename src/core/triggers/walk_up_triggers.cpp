/*
 * Makes tapped objects act once the player has come to them. actOnArrival polls arrived, which a
 * subclass can replace, and then calls act; acted_ is shared by the routines of all taps, so later
 * ones end without acting until rearm clears it. IfTouchShow locks the player's walking, and
 * WalkAndDestroy releases it.
 */
#include "core/triggers/walk_up_triggers.h"

#include "core/idioms/hand_off.h"
#include "core/idioms/staging.h"
#include "core/inventory/inventory.h"

namespace gloam {

bool WalkUpTrigger::arrived() const {
    return WalkUpCheck::reached(*Player, object());
}

Routine WalkUpTrigger::actOnArrival() {
    co_await until([this] { return acted_ || arrived(); }, pollInterval_);
    if (!std::exchange(acted_, true)) act();
}

bool Doors::arrived() const {
    return flatDistance(*Player, object()) < WalkUpCheck::kArmsLength;
}

void PlayAnimIfTouch::onCreate() {
    if (!StayStoped) return;
    ClipPlayer& clips = *get<ClipPlayer>();
    clips.setSpeed(AnimationName, 0);
    // While the clip is not playing, this only stores where it is to start, so it must come before
    // play.
    clips.setNormalisedTime(AnimationName, 1);
    clips.play(AnimationName);
}

void PlayAnimIfTouch::onTap() {
    if (!StayStoped) WalkUpTrigger::onTap();
}

void PlayAnimIfTouch::act() {
    get<ClipPlayer>()->play(AnimationName);
    StayStoped = true;
}

Routine PlayPosAnimIfTouch::holdPose() {
    setPose(object(), PosNumber);
    TakeOver(Player).walkLockOn();
    co_await seconds(0.1f);  // until then the animator may still be in its idle state, long past its end
    co_await until([this] { return get<Animator>()->normalisedTime() > 1; }, every(0.1f));
    setPose(object(), 0);
    HandBack(Player).walkLockOff();
    // Until here acted_ is still true, so a tap during the pose does not start it again.
    rearm();
}

bool IfTouchPlayAnimation::arrived() const {
    // Empty hands or a turned back do not cancel the tap; its routine goes on polling.
    return WalkUpTrigger::arrived() && !mainCamera()->get<Inventory>()->item.empty() &&
           Facing::towards(*Player, object());
}

void IfTouchPlayAnimation::act() {
    get<ClipPlayer>()->play(Facing::isLeft(*Player) ? AnimName2 : AnimName1);
}

void IfTouchShow::act() {
    audio().play("secretpic");
    TakeOver(Player).walkLockOn();
    ObjToShow->setActive(true);
}

void IfTouchWalkAndDisable::WalkAndDestroy() {
    if (std::exchange(once, true)) return;
    HandBack(Player).walkLockOff();
    object().destroy(0.5f);
}

}  // namespace gloam
