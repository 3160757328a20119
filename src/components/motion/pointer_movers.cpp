/*
 * Turns presses into movement. Two components keep a held flag from UI events through trackHold,
 * and UiButnPress spends its flag on frames, while MouseDrag polls the pointer itself.
 */
#include "components/motion/pointer_movers.h"

namespace gloam {

namespace {

// Events other than Down and Up leave the flag as it was.
void trackHold(UiEvent event, bool& held) {
    if (event == UiEvent::Down) held = true;
    if (event == UiEvent::Up) held = false;
}

}  // namespace

void UiButnPress::onFrame() {
    if (!MoveIt) return;
    const float stride = speed * frameTime();
    VerticalMove ? Obj->move(0, stride) : Obj->move(stride, 0);
}

void UiButnPress::onUiEvent(UiEvent event) {
    trackHold(event, MoveIt);
}

void PointerListener::onUiEvent(UiEvent event) {
    trackHold(event, _pressed);
}

void MouseDrag::onFrame() {
    constexpr float kCarryDistance = 10;
    constexpr float kFar = 100;
    // Measured before a new press replaces FirstPos and before the object moves, so on the frame
    // of a press it is still the distance from the previous press.
    Fasele = glm::distance(object().position(), FirstPos);
    if (input().released()) Timer = 0;
    if (input().pressed()) FirstPos = Cam->screenToWorld(input().pointer());
    if (!input().held()) return;
    Timer += frameTime();
    object().setPosition(Cam->screenToWorld(input().pointer(), kCarryDistance));
    if (Fasele > kFar) log().info("Yes!!");
}

}  // namespace gloam
