/*
 * Moves jinn to the left in small steps, and only while the run clip plays, so that the clips
 * decide when a jinn gets going. JinWalker runs its yelling and its chase side by side, and the
 * chase leads into the catch and the game-over scene.
 */
#include "mechanics/chasers/jinn.h"

#include "core/pause/pause_menu.h"
#include "core/player/point_go.h"

namespace gloam {
namespace {

constexpr std::string_view kRunClip = "JinRun";
constexpr float kStepTime = 0.01f;
constexpr float kEntranceEndX = 3.236634f;
constexpr float kReach = 0.5f;
constexpr float kLeapFromX = -41;
constexpr float kLeapToX = -52.34501f;

void runLeft(Object& jinn, float distance) {
    if (jinn.get<ClipPlayer>()->playing(kRunClip)) {
        jinn.setLocalPosition(jinn.localPosition() - Vec3(distance, 0, 0));
    }
}

}  // namespace

Routine JinAnimat::enter() {
    const auto clips = get<ClipPlayer>();
    clips->queue("JinGoUp");
    clips->queue("JinCinematicA");
    clips->queue(kRunClip);
    while (true) {
        // The loop never ends. Past the fixed point it merely stops stepping.
        if (x() > kEntranceEndX) runLeft(object(), speed);
        co_await seconds(kStepTime);
    }
}

void JinWalker::onCreate() {
    get<ClipPlayer>()->play(kRunClip);
    start(yell());
    start(chase());
}

Routine JinWalker::yell() {
    while (true) {
        audio().playAt("yell", object());
        co_await seconds(static_cast<float>(random().whole(7, 12)));
    }
}

Routine JinWalker::chase() {
    while (true) {
        runLeft(object(), speed * frameTime());
        if (once && x() < Player->x() + kReach) co_await seize();
        // The landing point is itself below -41, so without once2 every step would put the jinn
        // back there.
        if (once2 && x() < kLeapFromX) {
            object().setX(kLeapToX);
            once2 = false;
        }
        // Repeated on each step, so that the menu stays off even if something else enables it
        // during the chase.
        if (const auto camera = mainCamera()) disable(camera->get<TouchPauseMenu>());
        co_await seconds(kStepTime);
    }
}

Routine JinWalker::seize() {
    disable(Player->get<PointGo2>());
    get<ClipPlayer>()->play("JinGetSinaA");
    // The chase resumes when this routine returns, and would otherwise catch him again.
    once = false;
    co_await seconds(0.4f);
    loadScene("Level01.GameOver");
}

void JinWillDie::onCreate() {
    const auto clips = get<ClipPlayer>();
    clips->play(kRunClip);
    clips->play("JinInTrap");
}

}  // namespace gloam
