/*
 * Plays the ride as one routine that waits for a clear way, opens, waits for the player and
 * closes. It then sets ReadyToGo, which hands over to onFrame for the sound and the leaving, and
 * to onGui for the picture.
 */
#include "episodes/four/elevators.h"

#include "core/idioms/hand_off.h"
#include "core/idioms/staging.h"

namespace gloam {

Routine ElevatorDoor::ride() {
    constexpr float kInside = 0.2f;
    constexpr float kClosingTime = 1.2f;
    audio().setMasterVolume(1);

    co_await until([this] { return !Colliderr; }, every(0.1f));
    Elevator->get<ClipPlayer>()->play(OpenAnim);
    onOpened();
    once2 = true;
    co_await seconds(0.1f);

    // With GoNextLevel false this wait goes on, leaving the door open.
    co_await until([this] { return GoNextLevel && WalkUpCheck::near(*Player, object(), kInside); },
                   every(0.1f));
    TakeOver(Player).walkLockOn();
    Elevator->get<ClipPlayer>()->play(CloseAnim);
    once2 = false;

    co_await seconds(kClosingTime);
    ReadyToGo = true;
    once2 = true;
}

void ElevatorDoor::onFrame() {
    if (GoNextLevel && ReadyToGo) fadeSoundAndLeave();
}

void ElevatorDoor::onGui(Gui& gui) {
    if (ReadyToGo) fadePicture(gui);
}

void AlisterDoor::onOpened() {
    constexpr int kAtOpenElevatorPose = 297;
    setPose(Player, kAtOpenElevatorPose);
}

}  // namespace gloam
