/*
 * Runs the close-ups in which a plug is pulled and the power returns, and makes a lamp's switch
 * usable. Both close-ups lock the player's walk, change the camera, and then undo this in steps.
 * The player can walk again before the scene is wholly restored: the plug is deactivated last, and
 * after the power scene the item bar and pause return only when the camera is back at its height.
 */
#include "episodes/three/lamps.h"

#include "core/camera/camera_follow.h"
#include "core/idioms/hand_off.h"
#include "core/idioms/staging.h"
#include "core/inventory/inventory.h"
#include "core/triggers/lamp_key.h"
#include "episodes/three/framing.h"

namespace gloam {
namespace {

constexpr float kClosestZoom = 1.3f, kPullsAtZoom = 1.4f;
constexpr float kViewAbovePlug = 0.3f;
constexpr float kPullingPace = 0.7f;
constexpr int kPowerOnPose = 21;
constexpr Framing kPowerOnFraming{.height = 0.45f, .zoom = 0.45f, .rate = 9};

}  // namespace

Routine RemovePlug::pullWhenReached() {
    if (MainCamera->get<Inventory>()->selected) co_return;
    co_await until([this] { return WalkUpCheck::reached(*Player, object()); }, every(0.1f));
    TakeOver(Player).walkLockOn();
    Player->get<Animator>()->speed = kPullingPace;
    TakeOver(MainCamera).followOff();
    co_await seconds(0.1f);

    const Ref<Camera> view = MainCamera->get<Camera>();
    // The speed is taken off per step, not per second, and must be positive for a wide view to
    // close in. From size 2 with speed 0.25 the view goes to 1.75, 1.5 and 1.25, and the third
    // pass ends the loop. The camera's height is not waited for.
    while (true) {
        if (view->size > kClosestZoom) view->size -= speed;
        if (MainCamera->y() > y() + kViewAbovePlug) MainCamera->move(0, -speed);
        if (view->size < kPullsAtZoom) break;
        co_await seconds(0.01f);
    }
    start(BackToNormal());
}

Routine RemovePlug::BackToNormal() {
    ObjToActive->setActive(true);
    if (Abajur) disable(Abajur->get<ClipPlayer>());
    deactivate(AbajurLight);
    deactivate(HotLamp);
    activate(AbajurOff);
    // Zero alpha hides the plug while its object stays active for the rest of this routine.
    get<Renderer>()->color.a = 0;
    audio().playAt(AudioName, object());
    co_await seconds(1);
    HandBack(MainCamera).followOn();
    Player->get<Animator>()->speed = 1;
    co_await seconds(0.5f);
    HandBack(Player).walkLockOff();
    object().setActive(false);
}

void LampOk::onEnable() {
    Keyy->get<LampKey>()->LampIsOk = true;
    activate({Obj1ToActive, Obj2ToActive, Obj3ToActive, Obj4ToActive});
    deactivate(ObjDeactive1);
}

Routine SinaPowerON::awaitSecondCrossing() {
    // Three waits in a row: right of this object, left of it, then right again. Starting on the
    // left, the first crossing therefore only completes the first wait.
    co_await until([this] { return !once || Player->x() > x(); }, every(0.01f));
    once = false;
    co_await until([this] { return once || Player->x() < x(); }, every(0.01f));
    once = true;
    co_await until([this] { return Player->x() > x() && mainCamera(); }, every(0.01f));
    start(powerOn(mainCamera()));
}

Routine SinaPowerON::powerOn(Ref<Object> camera) {
    const Ref<CameraFollow> follow = camera->get<CameraFollow>();
    TakeOver(camera).itemBarHidden().pauseOff();
    TakeOver(Player).walkLockOn().pose(kPowerOnPose);
    kPowerOnFraming.applyTo(*follow);
    get<AudioSource>()->setEnabled(true);
    co_await seconds(10);
    // The zoom target returns first, while the close-up's rate of 9 stays in force for two more
    // seconds.
    follow->MaxZoom = kWalkingFraming.zoom;
    activate(MagikKey);
    co_await seconds(2);
    follow->dampTime = kWalkingFraming.rate;
    HandBack(Player).walkLockOff().poseReset();
    once = false;
    co_await restoreView(camera);
}

Routine SinaPowerON::restoreView(Ref<Object> camera) {
    const Ref<CameraFollow> follow = camera->get<CameraFollow>();
    while (!once) {
        co_await seconds(0.01f);
        step1 = true;
        if (follow->Height < kWalkingFraming.height) {
            // Climbing from 0.45 to 0.9 by 0.001 takes about 450 steps, so at least four and a
            // half seconds.
            follow->Height += 0.001f;
        } else {
            step2 = true;
        }
        if (step2) {
            HandBack(camera).itemBarShown().pauseOn();
            once = true;
        }
    }
}

}  // namespace gloam
