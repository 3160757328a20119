/*
 * Slows the game while an answer is awaited, then returns it to full speed on success or, if none
 * came, silences the rig and poses it for failure.
 */
#include "mechanics/idioms/qte_window.h"

#include "components/idioms/game_speed.h"
#include "core/idioms/staging.h"

namespace gloam {

void QteWindow::onCreate() {
    setGameSpeed(*this, 1);
    get<AudioSource>()->volume = 1;
}

void QteWindow::onFrame() {
    if (Pushed && TimeToPushBtn) succeed();
}

void QteWindow::open(int prompt, float timeScale) {
    get<Animator>()->setInt(prompt_, prompt);
    setGameSpeed(*this, timeScale);
    TimeToPushBtn = true;
    Done = false;
}

void QteWindow::succeed() {
    get<Animator>()->setInt(prompt_, 0);
    setGameSpeed(*this, 1);
    Done = true;
    Pushed = false;
}

void QteWindow::close(int failurePose, float failureTimeScale) {
    TimeToPushBtn = false;
    // An answer has already restored speed 1, so the failure scale must not replace it.
    if (Done) return;
    clock().setScale(failureTimeScale);
    get<AudioSource>()->volume = 0;
    setPose(object(), failurePose);
}

}  // namespace gloam
