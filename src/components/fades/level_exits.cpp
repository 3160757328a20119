/*
 * Ends a scene by fade or by timer. NextLevelIfReach waits for the player, then lets its frame and
 * GUI callbacks run the inherited transition; IfTouchDoorGoLevel enables a separate component for
 * that.
 */
#include "components/fades/level_exits.h"

#include "core/idioms/hand_off.h"
#include "core/idioms/staging.h"

namespace gloam {

void NextLevelIfReach::onFrame() {
    if (ReadyToGo) fadeSoundAndLeave();
}

void NextLevelIfReach::onGui(Gui& gui) {
    if (ReadyToGo) fadePicture(gui);
}

Routine NextLevelIfReach::awaitPlayer() {
    constexpr float kOnTheSpot = 0.2f;
    audio().setMasterVolume(1);
    co_await until([this] { return WalkUpCheck::near(*Player, object(), kOnTheSpot); }, every(0.1f));
    // The player is locked in place before the fade begins, so he can't walk off during it.
    TakeOver(Player).walkLockOn();
    ReadyToGo = true;
}

Routine IfTouchDoorGoLevel::openWhenReached() {
    while (!once) {
        if (WalkUpCheck::reached(*Player, object()) && !obj1 && !obj2 && !obj3) {
            get<FadeOutGoLevel>()->setEnabled(true);
            once = true;
        }
        co_await seconds(0.1f);
    }
}

Routine NextLevelAfterTime::leaveLater() {
    co_await seconds(TimeToGoNextLevel);
    loadScene(LevelToGo);
}

}  // namespace gloam
