/*
 * Shows the help objects when something with the player's tag enters the trigger, and hides only
 * the pop-up when it leaves. Walking is switched through a flag on the player's PointGo2, which
 * must be there.
 */
#include "frontend/buttons/help_zone.h"

#include "core/player/point_go.h"

namespace gloam {
namespace {

constexpr std::string_view kPlayerTag = "players";

}  // namespace

void Helper::onCreate() {
    activate(FullHelp);
    disable(get<Sprite>());
}

void Helper::onTriggerEnter(Object& other) {
    if (other.tag() != kPlayerTag) return;
    activate(PopUp);
    activate(FullHelp);
}

void Helper::onTriggerExit(Object& other) {
    if (other.tag() == kPlayerTag) deactivate(PopUp);
}

void Helper::DisableWalking() {
    Player->get<PointGo2>()->DisableWalking = true;
}

void Helper::EnableWalking() {
    Player->get<PointGo2>()->DisableWalking = false;
    audio().setMasterVolume(1);
}

}  // namespace gloam
