/*
 * Turns taps in the house into cutscenes and close-ups. Each tap starts a routine of its own that
 * polls until the player is in place, then takes over the HUD, camera or player's clip and
 * activates the next objects. Several routines may wait at once on the same object, and they share
 * its once flag to learn that one of them has gone ahead.
 */
#include "episodes/two/house_taps.h"

#include "core/idioms/hand_off.h"
#include "core/idioms/item_checks.h"
#include "core/idioms/staging.h"
#include "core/player/point_go.h"
#include "core/triggers/lamp_key.h"

namespace gloam {
namespace {

constexpr int kCouchClip = 2, kCupClip = 3;
constexpr float kSeatY = -1.073268f, kSeatX = 8.662622f;
constexpr float kUpperFrameReach = 0.6f;

}  // namespace

Routine IfTouchCouch::sitDownWhenReady() {
    // When one routine has seated him, the waits left over from other taps end here and leave, so
    // the juice is not used up twice.
    co_await until([this] { return once || isReady(); }, every(0.1f));
    if (once) co_return;
    ItemUseTrigger::useUpForCutscene(MainCamera);
    TakeOver(MainCamera).cameraOff();
    Cam2->setActive(true);
    Player->setY(kSeatY);
    Player->setScaleX(Facing::kPlayerScale);
    TakeOver(Player).clip(kCouchClip);
    co_await slideAlong();
}

bool IfTouchCouch::isReady() const {
    return WalkUpCheck::near(*Player, object()) && Player->scale().x < 0 &&
           ItemUseTrigger::holds(MainCamera, "GlassJuice") && LCD->get<LampKey>()->wait &&
           world().statics<PointGo2>().hit;
}

Routine IfTouchCouch::slideAlong() {
    once = true;
    while (once) {
        // The test comes before the step: from x = 8 he takes 67 steps and stops at 8.67, just
        // past the seat.
        if (Player->scale().x > 0 && Player->x() < kSeatX) Player->move(0.01f, 0);
        co_await seconds(0.01f);
    }
}

Routine ifTouchCup::playWhenReached() {
    while (!once) {
        if (WalkUpCheck::near(*Player, object()) && mainCamera() && Player->scale().x > 0) {
            TakeOver(mainCamera()).pauseOff().remarkHidden();
            TakeOver(Player).clip(kCupClip);
            Player->setScaleX(Facing::kPlayerScale);
            // The loop ends only after the pause below, so the player's clip is set a step before
            // the objects are switched.
            once = true;
        }
        co_await seconds(0.001f);
    }
    for (i = 0; i < std::ssize(ObjToActive); ++i) activate(ObjToActive[i]);
    for (j = 0; j < std::ssize(ObjToDeactive); ++j) deactivate(ObjToDeactive[j]);
    activate(CamToActive);
    if (SelfDestroy) object().destroy();
    once = false;
}

Routine ifTouchDresser::showWhenReached() {
    while (once) {
        // The remark goes as soon as he is near, while the close-up waits until he has reached the
        // dresser.
        if (WalkUpCheck::near(*Player, object())) TakeOver(MainCam).remarkHidden();
        if (WalkUpCheck::reached(*Player, object())) {
            SecondCam->setActive(true);
            Dresser->setActive(true);
            once = false;
        }
        co_await seconds(0.1f);
    }
}

Routine WallFrame::untilReached(float within) {
    // This also ends when another tap has already turned the frame, so callers must test once
    // again before turnInto.
    co_await until([&] { return !once || WalkUpCheck::reached(*Player, object(), within); }, every(0.1f));
}

Routine WallFrame::turnInto(Ref<Object> reversed) {
    Cam->setActive(true);
    FrameRotActive->setActive(true);
    co_await seconds(1);
    reversed->setActive(true);
    once = false;
}

Routine ifTouchFrameUp::turnWhenReached() {
    if (!ok || !takesTaps()) co_return;
    // Kept from the time of the tap, since mainCamera() may give a different answer when he
    // arrives.
    const Ref<Object> camera = mainCamera();
    TakeOver(camera).remarkHidden().pauseOff();
    co_await untilReached(kUpperFrameReach);
    if (!once) co_return;
    TakeOver(camera).remarkHidden();
    co_await turnInto(RevFrame);
}

Routine ifTouchFrameAllah::turnWhenReached() {
    // The portrait is checked at the tap only, so hiding it while he walks does not stop the turn.
    if (!takesTaps() || !ManFrame->active()) co_return;
    TakeOver(mainCamera()).remarkHidden();
    co_await untilReached(WalkUpCheck::kArmsLength);
    if (once) co_await turnInto(FrameRevActive);
}

}  // namespace gloam
