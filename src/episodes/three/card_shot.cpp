/*
 * Polls until LiliFlower refers to nothing, then swaps the scene's objects, reveals the shot and
 * starts its timed close; MainCamera is optional throughout.
 */
#include "episodes/three/card_shot.h"

#include "core/idioms/hand_off.h"

namespace gloam {

Routine CameraLilyCard::showOnceFlowerIsGone() {
    co_await until([this] { return !LiliFlower; }, every(0.05f));
    deactivate(ObjToDeActive);
    activate(ObjToActive);
    if (MainCamera) TakeOver(MainCamera).hudOff().cameraOff();
    reveal();
    start(closeAfter(WaitTime));
}

void CameraLilyCard::handBack() {
    if (MainCamera) restore(MainCamera);
    HandBack(Player).clipReset();
}

}  // namespace gloam
