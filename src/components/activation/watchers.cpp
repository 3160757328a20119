/*
 * Coroutines that poll the scene and switch objects on or off when a condition comes true. A
 * component's onStart starts its watch(), except in ActiveCameraNewPlace, where a tap does. In the
 * first three, a `once` that is already true ends the wait and the routine returns without acting.
 * ActiveCameraNewPlace and LabDoor read the flag the other way round: they run only while it is
 * true.
 */
#include "components/activation/watchers.h"

#include "components/idioms/named_components.h"
#include "core/camera/fade_control.h"
#include "core/idioms/staging.h"
#include "core/player/point_go.h"

namespace gloam {

Routine ActiveIfPAss::watch() {
    co_await until([this] { return once || (Player && hasPassedAbove(*Player, object(), ComeFromLeft)); },
                   every(0.1f));
    // Past this return the wait can only have ended on its second half, so Player was set and
    // needs no further check.
    if (once) co_return;
    if (const auto walker = Player->get<PointGo2>()) walker->DisableWalking = true;
    activate(ObjToActive);
    enableNamed(ObjToActive, ComponentToActive);
    once = true;
}

Routine ActiveObjIfPass::watch() {
    co_await until([this] { return once || (Player && hasPassed(*Player, object(), ComeFromLeft)); },
                   every(1));
    if (once) co_return;
    activate(ObjToActive);
    once = true;
    co_await seconds(1);
    deactivate(object());
}

Routine AfterObjectPickup::watch() {
    co_await until([this] { return once || !ObjWillRemove; }, every(0.25f));
    if (once) co_return;
    audio().play(AudioName);
    if (const auto clips = get<ClipPlayer>()) clips->play(AnimName);
    activate(ObjToActive);
    deactivate(ObjToDeactive);
    if (DestroyAtEnd) {
        co_await seconds(0.5f);
        deactivate(object());
    }
    once = true;
}

Routine ObjectLoop::watch() {
    while (true) {
        // The loop outlives the switch, so clearing `once` brings SecondObject on again.
        if (!once && !FirstObject) {
            activate(SecondObject);
            once = true;
        }
        co_await seconds(1);
    }
}

Routine ActiveCameraNewPlace::watch() {
    while (once && MainCam) {
        if (const auto fade = MainCam->get<FadeControl>(); fade->enabled() && fade->overlay.isBlack()) {
            activate(CamToActive);
            once = false;
        }
        co_await seconds(0.05f);
    }
}

Routine LabDoor::watch() {
    constexpr float kSensorReach = 1;
    while (once && Player) {
        const bool shouldBeClosed = gapInX(*Player, object()) > kSensorReach;
        // Plays a clip only on a change. Starting closed, a gap of 3 plays nothing, 0.8 plays
        // Animation1, and a gap of exactly 1 still counts as open.
        if (shouldBeClosed != once2) {
            get<ClipPlayer>()->play(shouldBeClosed ? Animation2 : Animation1);
            once2 = shouldBeClosed;
        }
        co_await seconds(0.01f);
    }
}

}  // namespace gloam
