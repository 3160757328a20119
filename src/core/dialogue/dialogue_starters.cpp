/*
 * Routines that poll for the player's approach or for the end of a conversation, and act on it.
 * Two of them lock the player's walking when the talk begins; the third only loads a scene
 * afterwards.
 */
#include "core/dialogue/dialogue_starters.h"

#include "core/camera/camera_follow.h"
#include "core/idioms/hand_off.h"
#include "core/idioms/staging.h"
#include "core/objects/tappable.h"

namespace gloam {

Routine ActiveDialogIfPass::talkWhenPassed() {
    co_await until([this] { return hasPassedAbove(*Player, object(), ComeFromLeft); }, every(0.1f));
    mainCamera()->get<CameraFollow>()->Distance = CameraGoFar;
    TakeOver(Player).walkLockOn();
    TakeOver(object()).dialogueOn();

    co_await until([this] { return dialogueFinished(object()); }, every(0.1f));
    // Sets 0, not the Distance found before the conversation.
    mainCamera()->get<CameraFollow>()->Distance = 0;
    if (EnableWalkAtEnd) HandBack(Player).walkLockOff();
    activate(ActiveNextDialog);
    co_await seconds(0.2f);
    // Comes last because deactivating the object ends its routines, this one included.
    object().setActive(false);
}

Routine StartTalking::talkWhenApproached() {
    co_await until([this] { return once || approached(); }, every(0.01f));
    // Each tap starts a routine of its own. The first to get here finds false and talks; setting
    // `once` also ends the wait of the others, which find true and return.
    if (std::exchange(once, true)) co_return;
    TakeOver(object()).pose(PosNumberStart).dialogueOn();
    TakeOver(Player).walkLockOn();

    co_await until([this] { return dialogueFinished(object()); }, every(0.01f));
    becomeScenery();
}

bool StartTalking::approached() const {
    constexpr float kTalkingDistance = 1.5f;
    // With PlayerOnLeft set, the player must not be facing left.
    return Facing::isLeft(*Player) != PlayerOnLeft && Facing::towards(*Player, object()) &&
           WalkUpCheck::near(*Player, object(), kTalkingDistance);
}

void StartTalking::becomeScenery() {
    ObjectSimple& scenery = *get<ObjectSimple>();
    scenery.ObjectDistance = objDistance::Far;
    scenery.objectDescription.emplace_back();
    setPose(object(), PosNumberEnd);
    disable(get<Dialogue>());
    HandBack(Player).walkLockOff();

    // The entry added above guarantees a front even in an empty list. The reference is taken after
    // that, as growth could move the entries.
    DescriptClass& remark = scenery.objectDescription.front();
    if (EnglishOrPersianRule(preferences()) == Tongue::English) {
        remark.itemDescEng = InMyHeadEng;
    } else {
        remark.itemDesc = InMyHead;
    }
    scenery.setEnabled(true);
    remove();
}

Routine GoLeveLAfterDialogue::leaveWhenFinished() {
    while (true) {
        if (dialogueFinished(object())) loadScene(LevelToGo);
        co_await seconds(0.2f);
    }
}

}  // namespace gloam
