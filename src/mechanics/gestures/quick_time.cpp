/*
 * Answers quick-time windows with swipes. In each frame SwipeWindow lets the base window run,
 * steps the swipe check, and sets Pushed if a finished swipe falls in the open window and went the
 * right way; the subclasses add logging, hints and their own ways of closing.
 */
#include "mechanics/gestures/quick_time.h"

#include "components/idioms/delayed_button_action.h"
#include "components/idioms/game_speed.h"

namespace gloam {

void SwipeWindow::onFrame() {
    QteWindow::onFrame();
    // Stepped before TimeToPushBtn is looked at, so the swipe is followed whether or not the
    // window is open.
    const std::optional<int> frames = swipe.step(input(), screen(), Vertical);
    if (frames && TimeToPushBtn && wentTheRightWay()) {
        Pushed = true;
        onSwipe(*frames);
    }
}

void SwipeWindow::SlowMotionStart(float SlowMotionSpeed) {
    setGameSpeed(*this, SlowMotionSpeed);
}

bool SwipeWindow::wentTheRightWay() const {
    // Only the sign along the chosen axis counts, and no travel at all fails either way.
    const Vec2 travel = swipe.travel();
    if (Vertical) return UpToDown ? travel.y < 0 : travel.y > 0;
    return RightToLeft ? travel.x < 0 : travel.x > 0;
}

void QteDraging::onSwipe(int frames) {
    const bool downOrLeft = Vertical ? UpToDown : RightToLeft;
    log().info(fmt::format("{}{}", downOrLeft ? "<<<<<<" : Vertical ? ">>>>>>>" : ">>>>>>", frames));
}

Routine QteDragNew::QteEnd(int SceneNumber) {
    co_await seconds(0.1f);
    close(SceneNumber, 1);
}

void QteDragNew::Exit() {
    loadScene(kMenuScene);
}

// ShowButton outranks any direction. The values run on from 101, so Up is 102 and Press is 105.
int QteDragNew::hint() const {
    enum Hint { Down = 101, Up, Left, Right, Press };
    if (ShowButton) return Press;
    if (Vertical) return UpToDown ? Down : Up;
    return RightToLeft ? Left : Right;
}

void DragFingerQTE::onFrame() {
    if (const std::optional<int> frames = swipe.step(input(), screen(), IsVertical)) {
        log().info(fmt::format("{}{}", IsVertical ? "YESSSSS" : "YESSSSS ==  ", *frames));
    }
}

}  // namespace gloam
