/*
 * Small test components that turn positions, collisions, buttons and pointer events into animator
 * parameters or log lines. StopAt latches: either trigger sets `stop`, and nothing here clears it.
 */
#include "components/developer/probes.h"

namespace gloam {

void StopAt::onFrame() {
    // Sent before the position test, so passing xx reaches the animator on the next frame.
    anim->setBool("Stop", stop);
    if (x() > xx) stop = true;
}

void StopAt::onCollision(Object& other) {
    log().info("hit11");
    if (other.name() != "square") return;
    log().info("hit");
    stop = true;
}

void TestAnim::onFrame() {
    const auto choose = [this](int state) { get<Animator>()->setInt("name", state); };
    // Separate tests, not a chain: if two buttons go down in one frame, the later line wins.
    if (input().pressed(Button::Primary)) choose(1);
    if (input().pressed(Button::Secondary)) choose(2);
    if (input().pressed(Button::Middle)) choose(3);
    if (input().pressed(Key::Space)) choose(4);
    if (input().released(Key::Space)) choose(0);
}

void UiPressCheck::onUiEvent(UiEvent event) {
    switch (event) {
        case UiEvent::Enter: return log().info("Pointer Enter");
        case UiEvent::Exit: return log().info("Pointer Exit");
        case UiEvent::Down: return log().info("Pointer Down");
        case UiEvent::Up: return log().info("Pointer Up");
        case UiEvent::Click: return log().info("Pointer Click");
        case UiEvent::Select: return log().info("Select");
    }
}

}  // namespace gloam
