/*
 * Shows or hides UV ink by reading two lamp switches every 0.05 seconds. UvInk turns the switches
 * into two questions, and the derived routines loop over the answers for as long as they run.
 */
#include "episodes/four/uv_light.h"

#include "core/objects/tappable.h"
#include "core/triggers/lamp_key.h"

namespace gloam {
namespace {

constexpr float kLampPoll = 0.05f;

}  // namespace

bool UvInk::roomIsLit() const {
    // A LampKey whose `wait` is false counts as lit.
    return !Lamp->get<LampKey>()->wait;
}

bool UvInk::uvIsOn() const {
    return !UvLamp->get<LampKey>()->wait;
}

Routine MapRoad::followLamps() {
    while (true) {
        if (uvIsOn() && !roomIsLit()) {
            showRoad(true);
            get<Objects>()->Pickable = true;
            if (once2) {
                co_await seconds(1);
                CameraMap->setActive(true);
                once2 = false;
            }
        }
        // With both lamps on, neither branch runs, so a road already showing stays until the UV
        // lamp goes off.
        if (!uvIsOn()) showRoad(false);
        co_await seconds(kLampPoll);
    }
}

void MapRoad::showRoad(bool shown) const {
    get<Sprite>()->setEnabled(shown);
    Map->get<Sprite>()->setEnabled(!shown);
}

Routine SinaPassUv::followLamps() {
    constexpr float kLegible = 0.3f;
    constexpr float kTrace = 0.03f;
    while (true) {
        const float glow = roomIsLit() ? kTrace : kLegible;
        // Alpha is 0.3 in a dark room, 0.03 in a lit one, and 0 without UV.
        get<Sprite>()->color.a = uvIsOn() ? glow : 0;
        co_await seconds(kLampPoll);
    }
}

}  // namespace gloam
