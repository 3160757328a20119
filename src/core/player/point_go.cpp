/*
 * Walks the player to taps, stops him at stoppers and takes him over stairs. In a frame the speed
 * is settled and shown to the animator first, then a tap may set a new course, then arrival is
 * decided, and the step comes last. The trigger callbacks work between these frames through
 * moveSpeed, Stoped and ItsStopper. A stair is a coroutine that overrides speed and look until
 * leaveStair clears leppe.
 */
#include "core/player/point_go.h"

#include "core/idioms/hand_off.h"
#include "core/idioms/staging.h"
#include "core/objects/tappable.h"

namespace gloam {
namespace {

constexpr float kFarStoppingDistance = 0.8f;
constexpr int kStairLook = 9;
constexpr float kStairZoom = 1.3f;
constexpr float kBigStairSpeed = 1.2f;
constexpr float kLowerFloorY = -1.086f;  // a small stair always leads between this and 0

}  // namespace

Ref<Object> PointGo2::tappedObject(World& world) {
    const Ref<BoxCollider>& hit = world.statics<PointGo2>().hit;
    return hit ? world.find(hit->object().name()) : Ref<Object>();
}

void PointGo2::onFrame() {
    settleSpeed();
    pushToAnimator();
    if (input().pressed() && takesTapAt(input().pointer()) && !DisableWalking) acceptTap();

    // It is copied after acceptTap, so a new tap moves him in this very frame.
    const float speed = moveSpeed;  // a stop decided below takes effect in the next frame
    const Statics& tap = lastTap();
    if (!tap.hit) {
        ItsStopper = false;
        walkPastTap();
    } else if (chek == 1) {
        approach(tap.hit->object());
    }
    if (!tap.typekon) stride(speed);
}

// Under the walk lock the animator keeps its last poses, so that a cutscene can set its own.
void PointGo2::pushToAnimator() {
    if (DisableWalking) {
        moveSpeed = 0;
        anim->setFloat("Speed", 0);
        return;
    }
    pushPoses();
    anim->setInt("Leppe", leppe);
    anim->setInt("CutAnim", cutanim);
}

void PointGo2::acceptTap() {
    // click must be set before timer() starts, because timer() ends at once without it.
    click = true;
    start(timer());
    TouchFunc();
    // headFor is tested first, so he sets off even without a Scar, and FacingRight is read after
    // the turn.
    if (headFor(input().pointer()) && Scar) Scar->setActive(!FacingRight && ShowScar);
}

void PointGo2::TouchFunc() {
    if (!ItsStopper) chooseSpeed(!DisableRun);
}

void PointGo2::approach(Object& target) {
    const auto simple = target.get<ObjectSimple>();
    if (!simple && !target.get<Objects>()) return walkPastTap();
    const bool fromAfar = simple && simple->ObjectDistance == objDistance::Far;
    // At a gap of 0.6 he has arrived at a Far ObjectSimple, but walks on to 0.35 for a Near one or
    // an Objects.
    if (gapInX(object(), target) < (fromAfar ? kFarStoppingDistance : kStoppingDistance)) arrive();
}

Routine PointGo2::EndCheck(int CinemaEnd) {
    CinematicEnd = CinemaEnd;
    if (CinemaEnd != 1) co_return;
    setPose(object(), 0);
    co_await seconds(1);
    CinematicEnd = 0;
}

float PointGo2::courseTo(const Object& zone) const {
    return glm::sign(zone.x() - x()) * moveDirection;
}

void PointGo2::onTriggerEnter(Object& zone) {
    // leaveStair measures the height of a big stair from here.
    PlayerPosY = y();
    if (zone.tag() == "stopper" && courseTo(zone) > 0) ItsStopper = true;
    if (zone.tag() == "leppe") start(takeStair(zone));
}

void PointGo2::onTriggerStay(Object& zone) {
    if (zone.tag() != "stopper") return;
    if (courseTo(zone) > 0) {
        moveSpeed = 0;
        Stoped = true;
    } else if (courseTo(zone) < 0) {
        ItsStopper = false;
        // The stop zeroed the speed and TouchFunc left it alone, so turning away has to set him
        // walking again.
        TouchFuncStopper();
        Stoped = false;
    }
}

void PointGo2::onTriggerExit(Object& zone) {
    if (zone.tag() == "stopper") ItsStopper = false;
    if (zone.tag() == "leppe") leaveStair(zone);
}

Routine PointGo2::takeStair(Ref<Object> stair) {
    leppe = 1;
    TakeOver(MainCamera).hudOff();
    MainCamera->size = kStairZoom;
    if (stair->y() < y()) co_await climb(stair, Stair::Down);
    // When a descent has ended, leppe is no longer 1, so a climb started here would end without
    // moving him.
    if (stair->y() > y()) co_await climb(stair, Stair::Up);
}

// On a small stair he walks on and is lifted or lowered; a big one carries him to its other end.
Routine PointGo2::climb(Ref<Object> stair, Stair direction) {
    StairDU = direction;
    const bool down = direction == Stair::Down;
    while (leppe == 1) {
        // Any look other than 0 makes takesTapAt refuse taps, so he cannot be sent elsewhere on
        // the stair. It is set anew in each pass because a pose that is still running would reset
        // it.
        look = kStairLook;
        Run = false;
        moveSpeed = StairIsBig ? 0 : WalkSpeed;
        const Vec3 here(x(), y(), 0);
        if (StairIsBig) {
            const Vec3 size = stair->get<Renderer>()->bounds().size();
            const Vec3 top(stair->x(), stair->y() + 0.75f, 0);
            // For a stair at (2, 1) with size (3, 2), top is (2, 1.75). Going down ends at (5.3,
            // -0.25), going up at (1.7, 1.75).
            const Vec3 end = top + (down ? Vec3(size.x + 0.3f, -size.y, 0) : Vec3(-0.3f, 0, 0));
            object().setPosition(moveTowards(here, end, kBigStairSpeed * frameTime()));
        } else {
            // Half a second on the stair changes his height by 0.27 at the default StairHeight.
            // The clamp limits a long frame to one second's worth.
            object().setPosition(here +
                                 Vec3(0, (down ? -StairHeight : StairHeight) * clamp01(frameTime()), 0));
        }
        co_await nextFrame();
    }
}

void PointGo2::leaveStair(const Object& stair) {
    const bool down = StairDU == Stair::Down;
    if (StairDU != Stair::None && StairIsBig) {
        const float height = stair.get<Renderer>()->bounds().size().y;
        // Sets the exact floor height, whatever the frame steps added up to: entering at 0 and
        // going down a stair 2 high gives -2.
        object().setY(PlayerPosY + (down ? -height : height));
    } else if (StairDU != Stair::None) {
        object().setY(down ? kLowerFloorY : 0);
    }
    HandBack(MainCamera).hudOn();
    // Clearing leppe ends the loop in climb, and clearing look lets taps through again.
    look = leppe = 0;
    moveSpeed = 0;
}

}  // namespace gloam
