/*
 * Supplies the steps from which the controllers build a frame. headFor stores the hit and the
 * course, stride moves along it, and arrive or walkPastTap ends the walk. arrive also starts
 * negaf, whose look and pick values block further taps until the pose is over.
 */
#include "core/player/walker.h"

#include "core/idioms/hand_off.h"
#include "core/objects/tappable.h"

namespace gloam {
namespace {

constexpr float kItemBarShare = 6.4f;  // the lowest 1/6.4 of the screen belongs to the item bar
constexpr double kDoubleTapTime = 0.3;
constexpr float kHalfPose = 1.25f;

}  // namespace

Routine Walker::negaf() {
    const Ref<BoxCollider> target = lastTap().hit;
    MidAnimation = false;
    // The enums start at 0, which here means no pose, hence the 1 added: Up becomes 1 and Down 3.
    if (const auto usable = target ? target->get<Objects>() : Ref<Objects>()) {
        (usable->takesHand() ? pick : look) = static_cast<int>(usable->ObjectPos) + 1;
    }
    if (const auto simple = target ? target->get<ObjectSimple>() : Ref<ObjectSimple>()) {
        look = static_cast<int>(simple->ObjectPos) + 1;
    }

    // The pose lasts 2.5 s, and MidAnimation is true from 1.25 s on.
    co_await seconds(kHalfPose);
    MidAnimation = true;
    co_await seconds(kHalfPose);
    look = pick = 0;
    MidAnimation = false;
}

void Walker::Flip() {
    FacingRight = !FacingRight;
    object().setScaleX(-object().scale().x);
}

Routine Walker::timer() {
    if (!click) co_return;
    co_await seconds(0.5f);
    click = false;
}

void Walker::settleSpeed() {
    if (Stoped) moveSpeed = 0;
    // Standing still ends a run, so the next tap starts at a walk.
    if (moveSpeed == 0) Run = false;
}

void Walker::pushPoses() const {
    anim->setFloat("Speed", moveSpeed);
    anim->setInt("Pick", pick);
    anim->setInt("Look", look);
}

bool Walker::takesTapAt(Vec2 pixel) const {
    return look == 0 && pick == 0 && mainCamera() &&
           pixel.y > static_cast<float>(screen().height()) / kItemBarShare &&
           !HudLayers(mainCamera()).paused();
}

void Walker::chooseSpeed(bool mayRun) {
    // A tap at 10.0 s walks, and one at 10.2 s comes before 10.3 and runs. Once he runs, single
    // taps keep him running.
    const bool isSecondTap = doubleClickStart > 0 && !clock().reached(doubleClickStart + kDoubleTapTime);
    if (!Run && !isSecondTap) {
        moveSpeed = WalkSpeed;
        doubleClickStart = clock().now();
    } else if (mayRun) {
        if (!Run) doubleClickStart = -1;
        Run = true;
        moveSpeed = RunSpeed;
    }
}

bool Walker::headFor(Vec2 pixel) {
    const Vec3 point = mainCamera()->screenToWorld(pixel);
    chek = 1;
    lastTap().hit = world().physics().colliderAt(Vec2(point));
    moveToward = point.x;
    const float gap = moveToward - x();
    moveDirection = std::abs(gap) > 0.00001f ? std::copysign(1.0f, gap) : 0;

    // FacingRight is true while he faces left, so direction 1 turns him just then. Direction 0
    // matches neither side and does not turn him.
    const bool turns = moveDirection == (FacingRight ? 1 : -1);
    if (turns) Flip();
    return turns;
}

void Walker::arrive() {
    moveSpeed = 0;
    lastTap().typekon = true;
    start(negaf());
    chek = 0;
}

void Walker::walkPastTap() {
    Stoped = false;
    lastTap().typekon = false;
    // With the tap at 5 and direction 1, he stops at 5.1, as 0.1 is above 0. Going left both signs
    // change, so the test still holds.
    if ((x() - moveToward) * moveDirection > 0) moveSpeed = 0;
}

void Walker::stride(float speed) {
    // The clamp keeps a long frame from moving him further than one second's walk or run.
    if (!Stoped && speed != 0) object().move(moveDirection * speed * clamp01(frameTime()), 0);
}

}  // namespace gloam
