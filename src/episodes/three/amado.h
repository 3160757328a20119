#pragma once

#include "engine/engine.h"

// The meetings with Amado. Each script's object carries the Dialogue.
namespace gloam {

// The talk through Amado's door, on which the camera slowly closes in.
class DoorSound final : public Component {
public:
    Ref<Object> Player, MainCam;
    bool once = true;  // flips with each stage
    GLOAM_FIELDS(Player, MainCam, once)

    void onCreate() override { start(listenAtTheDoor()); }

private:
    Routine listenAtTheDoor();
};

// The gun store: a talk on the way in, the door opening as the player turns back, and Amado getting hurt.
// It never releases the walk lock; the scene has to.
class AmadoGunStore final : public Component {
public:
    Ref<Object> Player, Scar;
    Ref<Object> Doors;  // plays the store's clips
    Ref<Object> wait;   // activated as the player is stopped
    bool once = false;  // flips with each stage
    GLOAM_FIELDS(Player, Scar, Doors, wait, once)

    void onCreate() override { start(playScene()); }

private:
    Routine playScene();
    Routine openDoor();
    Routine hurtAmado();
};

}  // namespace gloam
