#pragma once

#include "engine/engine.h"

namespace gloam {

// A close-up on a tapped object: the player freezes with his hand on it while the main camera closes in. It
// plays on every tap, and leaves the way back out to the camera's own following.
class ControlMainCameraAndPlayer final : public Component {
public:
    Ref<Object> MainCamera, Player;
    Ref<Object> ObjToActive, ObjToDeactive;
    float speed = 0;  // off the camera's size and height in each frame
    bool EndByDialog = false;
    std::string AudioName;  // once the camera has arrived
    GLOAM_FIELDS(MainCamera, Player, ObjToActive, ObjToDeactive, speed, EndByDialog, AudioName)

    void onTap() override { start(closeUp()); }

private:
    Routine closeUp();
    bool closeIn();  // one step; true once it is there
    Routine returnAfterAPause();
    Routine returnAfterDialogue();
    void follow(bool on) const;
    void animatePlayerAt(float rate) const { Player->get<Animator>()->speed = rate; }
    void switchObjects() const;
};

}  // namespace gloam
