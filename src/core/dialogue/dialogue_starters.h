#pragma once

#include "core/dialogue/dialogue.h"

// Components that start, steer or follow up a Dialogue.
namespace gloam {

// Starts the conversation on its object when the player walks past, and shifts the view while it lasts.
class ActiveDialogIfPass final : public Component {
public:
    bool ComeFromLeft = false;
    Ref<Object> Player;
    float CameraGoFar = -0.34f;    // the camera's Distance meanwhile
    Ref<Object> ActiveNextDialog;  // optional; activated afterwards
    bool EnableWalkAtEnd = true;
    GLOAM_FIELDS(ComeFromLeft, Player, CameraGoFar, ActiveNextDialog, EnableWalkAtEnd)

    void onStart() override { start(talkWhenPassed()); }

private:
    Routine talkWhenPassed();
};

// A character who talks once when the player comes up to him, and can only be looked at afterwards.
class StartTalking final : public Component {
public:
    bool PlayerOnLeft = false;  // the side from which he can be spoken to
    Ref<Object> Player;
    int PosNumberStart = 0, PosNumberEnd = 0;
    std::string InMyHead, InMyHeadEng;  // the player's remark about him afterwards
    GLOAM_FIELDS(PlayerOnLeft, Player, PosNumberStart, PosNumberEnd, InMyHead, InMyHeadEng)

    void onTap() override { start(talkWhenApproached()); }

private:
    Routine talkWhenApproached();
    bool approached() const;
    void becomeScenery();

    bool once = false;  // the conversation has begun
};

// Leaves the scene when the conversation on its object has ended.
class GoLeveLAfterDialogue final : public Component {
public:
    std::string LevelToGo;
    GLOAM_FIELDS(LevelToGo)

    void onStart() override { start(leaveWhenFinished()); }

private:
    Routine leaveWhenFinished();
};

// Lets a clip on this object hold a conversation that is on another.
class DialogueStopper final : public Component {
public:
    Ref<Object> DialogueObj;
    GLOAM_FIELDS(DialogueObj)
    GLOAM_METHODS(PreventChangeDialogue, AllowChangeDialogue)

    void PreventChangeDialogue() { DialogueObj->get<Dialogue>()->PreventChangeDialogue(); }
    void AllowChangeDialogue() { DialogueObj->get<Dialogue>()->AllowChangeDialogue(); }
};

// Does nothing, but scenes may carry it.
class PreventDialogueChange final : public Component {};

}  // namespace gloam
