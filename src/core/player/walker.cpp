#include "core/player/walker.h"

#include "core/idioms/hand_off.h"
#include "core/objects/tappable.h"

namespace gloam {
namespace {

constexpr float kItemBarShare = 6.4f;  // the lowest 1/6.4 of the screen belongs to the item bar
constexpr double kDoubleTapTime = 0.3;
constexpr float kHalfPose = 1.25f;

}  // namespace

Routine Walker::negaf(Ref<Object> target) {
    MidAnimation = false;
    if (const auto usable = target->get<Objects>()) {
        (usable->takesHand() ? pick : look) = static_cast<int>(usable->ObjectPos) + 1;
    }
    if (const auto simple = target->get<ObjectSimple>()) look = static_cast<int>(simple->ObjectPos) + 1;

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

bool Walker::headFor(Vec2 pixel, Statics& tap) {
    const Vec3 point = mainCamera()->screenToWorld(pixel);
    chek = 1;
    tap.hit = world().physics().colliderAt(Vec2(point));
    moveToward = point.x;
    const float gap = moveToward - x();
    moveDirection = std::abs(gap) > 0.00001f ? std::copysign(1.0f, gap) : 0;

    const bool turns = moveDirection == (FacingRight ? 1 : -1);
    if (turns) Flip();
    return turns;
}

void Walker::arrive(Object& target, Statics& tap) {
    moveSpeed = 0;
    tap.typekon = true;
    start(negaf(target));
    chek = 0;
}

void Walker::walkPastTap(Statics& tap) {
    Stoped = false;
    tap.typekon = false;
    if ((x() - moveToward) * moveDirection > 0) moveSpeed = 0;
}

void Walker::stride(float speed) {
    if (!Stoped && speed != 0) object().move(moveDirection * speed * clamp01(frameTime()), 0);
}

}  // namespace gloam
