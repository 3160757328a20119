/*
 * Guards the way into the pit, out of it and on to the stairs, along with a hole that opens only
 * to a running player. Taps and triggers check what the player holds, and the routines then wait
 * for him to come near or pass a mark. Going down takes the companion's control and following
 * away; climbing out gives back the following but not the switch.
 */
#include "episodes/three/pit.h"

#include "components/fades/level_exits.h"
#include "core/camera/camera_follow.h"
#include "core/idioms/hand_off.h"
#include "core/idioms/item_checks.h"
#include "core/idioms/staging.h"
#include "core/inventory/inventory.h"
#include "core/objects/tappable.h"
#include "core/player/player_parts.h"
#include "mechanics/companion/companion.h"

namespace gloam {
namespace {

constexpr std::string_view kFathersKey = "FatherKeyy";
constexpr float kStairsLength = 22;
constexpr float kPitEdge = 0.9f, kFootOfTheClimb = 0.6f;

void withholdCompanion(const Ref<Object>& companion, const Ref<Object>& player, const Ref<Object>& camera) {
    // The switch is barred and control taken from the companion together, and the camera is aimed
    // at the player so that it does not stay on the companion.
    companion->get<KhMove>()->ChangeAbility = false;
    companion->get<KhMove>()->MainPlayerIsKh = false;
    if (camera) camera->get<CameraFollow>()->target = player;
}

}  // namespace

void ChangePlayerDisable::onTriggerEnter(Object& other) {
    if (Player.is(other)) withholdCompanion(Kh, Player, mainCamera());
}

void ChangePlayerDisable::onTriggerExit(Object& other) {
    // Leaving the zone gives the switch back only below height 0; at 0 or above it stays barred.
    if (Player.is(other) && Player->y() < 0) Kh->get<KhMove>()->ChangeAbility = true;
}

Routine GoingIntoPit::descendWhenNear() {
    // The wait also ends when the needed item is no longer held, and the second test then gives
    // up. Without that test, losing the item would count as arriving.
    co_await until([this] { return !mayDescend() || WalkUpCheck::near(*Player, object(), kPitEdge); },
                   every(0.01f));
    if (!mayDescend()) co_return;
    withholdCompanion(Kh, Player, MainCamera);
    Kh->get<KhMove>()->Following = false;
    ItemUseTrigger::useUp(MainCamera);
    TakeOver(MainCamera).pauseOff();
    activate(ChainDoor);
    TakeOver(Player).walkLockOn();
    co_await seconds(2.5f);
    CinemaObj->setActive(true);
    once = true;
}

bool GoingIntoPit::mayDescend() const {
    return !once && MainCamera && ItemUseTrigger::holds(MainCamera, ObjNeedName);
}

Routine GoingOutOfPit::climbWhenNear() {
    co_await until([this] { return !mayClimb() || WalkUpCheck::near(*Player, object(), kFootOfTheClimb); },
                   every(0.01f));
    if (!mayClimb()) co_return;
    TakeOver(MainCamera).remarkHidden();
    Kh->get<KhMove>()->ChangeAbility = false;
    TakeOver(Player).walkLockOn();
    co_await seconds(0.5f);
    CinemaObj->setActive(true);
    co_await seconds(2);
    Kh->get<KhMove>()->Following = true;
    once = true;
}

bool GoingOutOfPit::mayClimb() const {
    // The inventory is looked for before the item check, so a camera without one simply refuses
    // the climb.
    return !once && MainCamera && MainCamera->get<Inventory>() && NewestItemCheck(MainCamera, kFathersKey);
}

Routine StairsToEnd::leaveWithTheKey() {
    // With this object at x 30, the farewell starts left of 30 and the exit left of 8. The key
    // must be the newest item at both marks.
    co_await until([this] { return !once || bringsKeyPast(x()); }, every(0.1f));
    if (once) {
        TakeOver(camera_).remarkHidden();
        activate(CinemaBye);
        once = false;
        co_await seconds(0.1f);
    }
    co_await until([this] { return bringsKeyPast(x() - kStairsLength); }, every(0.01f));
    TakeOver(camera_).remarkHidden();
    get<FadeOutGoLevel>()->setEnabled(true);
    once = true;
}

bool StairsToEnd::bringsKeyPast(float mark) {
    // The camera is looked up until one is found and then kept, which is why the caller can use
    // camera_ once this has returned true.
    if (!camera_) camera_ = mainCamera();
    return Player->x() < mark && camera_ && NewestItemCheck(camera_, kFathersKey);
}

void HoleChek::onTriggerEnter(Object& other) {
    if (!Player.is(other)) return;
    // The test is made afresh at each entry: a walking player, or one whose newest item is not the
    // brush, leaves the plain object enabled.
    const bool opens =
        Player->get<PlayerFoot>()->Run && mainCamera() && NewestItemCheck(mainCamera(), "brush");
    get<ObjectSimple>()->setEnabled(!opens);
    if (opens) HoleCheker->setActive(true);
}

}  // namespace gloam
