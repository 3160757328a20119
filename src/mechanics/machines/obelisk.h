#pragma once

#include "engine/engine.h"

namespace gloam {

// Leads the obelisk scene from each dialogue or pose to the clip that follows it.
class ObeliskUse1 final : public Component {
public:
    Ref<Object> Player;
    Ref<Object> Cameraa;  // carries the opening dialogue
    Ref<Object> Fonos;    // carries the closing one
    Ref<Object> Target0;
    bool once = false;   // the target has been called out
    bool once2 = false;  // the choice has been offered
    bool once3 = false;  // the game is over
    bool PickFinished = false;
    GLOAM_FIELDS(Player, Cameraa, Fonos, Target0, once, once2, once3, PickFinished)
    GLOAM_METHODS(PlayerPickUp)

    void onFrame() override;
    Routine PlayerPickUp();  // brings the target out
};

// One of the obelisk's targets. The one named "Target0" is picked first and makes them all vanish the second
// time; any other has the companion shoot the camera.
class ifTouchPlayAnim final : public Component {
public:
    Ref<Object> ObjectAnim;  // the player
    Ref<Object> Fonos;
    Ref<Object> MainAnimer;  // carries the ObeliskUse1
    Ref<Object> btn;
    bool SecondTime = false;  // for the scene or a clip to set
    bool Finsih = false;      // it is waiting for the player to put the thing down
    bool once = false;        // the last dialogue has begun
    bool once2 = false;       // the targets have vanished
    bool once3 = false;       // it has been picked
    GLOAM_FIELDS(ObjectAnim, Fonos, MainAnimer, btn, SecondTime, Finsih, once, once2, once3)

    void onTap() override;
    void onFrame() override;

private:
    void choose(int playerPose) const;
    Routine pick();
};

}  // namespace gloam
