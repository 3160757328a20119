/*
 * One two-line conversation, built by loadTalk, is run with different settings: advanced by taps,
 * by time or by clip events, and begun on loading or by a starter component. The scripts follow it
 * through the dialogue's own counters, the poses of the speakers, the drawn text and whether the
 * player may walk. The starter tests load it disabled and wait for it to be enabled or for its
 * effects to show.
 */
#include "support/room.h"

namespace gloam {
namespace {

// "Talk" stands at x = 2 with a conversation of two lines; the first has 36 characters.
void loadTalk(Room& room, std::string_view settings, std::string_view others = "") {
    // The first bare pair of braces takes others and the second settings, the reverse of the
    // parameter order. The settings land inside a one-line map and must be written as
    // comma-separated entries. Further components in others must be indented to the column of
    // BoxCollider.
    room.load(fmt::format(R"(
        - name: Talk
          position: [2, -0.1]
          components:
            {}
            BoxCollider: {{}}
            Animator: {{controller: {{parameters: {{Position: int}}}}}}
            Dialogue: {{Person1: Player, WaitBeforeStart: 0.5, {}, Texts: [
                {{TextEng: "Hello, is there anybody in the house", FirstPersonPos: 3}},
                {{TextEng: Nobody, FirstPersonPos: 4, CameraPos: 5}}]}})",
                          others, settings));
}

TEST(Dialogue, AdvancesOnTapsOnceItsFirstLineHasStoodASecond) {
    Room room;
    loadTalk(room, "EnableWalkAtEnd: true, Person2: Talk, Cameraa: Talk",
             "DialogueStopper: {DialogueObj: Talk}");
    // The first tap comes too early and the second while changes are prevented, so DialogueNumber
    // must still be 1, its value during the first line. It reads 3 once both lines are done.
    // Walking comes back here because EnableWalkAtEnd is set.
    room.play(R"(
        expect Player:PointGo2.DisableWalking == true
        expect Player:Animator.Position == 3
        until drawn contains "Hello" within 0.7
        tap gui 400 300
        wait 1
        call Talk:DialogueStopper.PreventChangeDialogue
        tap gui 400 300
        expect Talk:Dialogue.DialogueNumber == 1
        call Talk:DialogueStopper.AllowChangeDialogue
        tap gui 400 300
        until drawn contains "Nobody" within 0.2
        expect Player:Animator.Position == 4
        expect Talk:Animator.Position == 5          # a tap poses the camera after the speakers
        tap gui 400 300
        expect Talk:Dialogue.Finished == true
        expect Talk:Dialogue.DialogueNumber == 3
        expect drawn lacks "Nobody"
        expect Player:PointGo2.DisableWalking == false
    )");
}

TEST(Dialogue, AdvancesByTheLengthOfItsLinesAndCanLeadToTheNextScene) {
    Room room;
    room.writeScene("Next");
    loadTalk(room, "ChangeByTime: true", "GoLeveLAfterDialogue: {LevelToGo: Next}");
    // After the wait of 0.5 s the 36 characters stand for about 5 s, while the six of "Nobody" get
    // about 3 s. The tap at 5.4 s must not advance the line, as time alone does so in this mode.
    room.play(R"(
        wait 5.4
        tap gui 400 300
        expect Talk:Dialogue.j == 0
        until Talk:Dialogue.j == 1 within 0.2
        wait 2.9
        expect Talk:Dialogue.Finished == false
        until scene == "Next" within 0.4
    )");
}

TEST(Dialogue, CanBeDrivenByClipsAlone) {
    Room room;
    loadTalk(room, "ChangeByAnim: true");
    // After 2 s, well past WaitBeforeStart, j is still -1 because no clip has called. The two
    // lines need three calls: one to show each line and one to finish. Without EnableWalkAtEnd the
    // player remains unable to walk.
    room.play(R"(
        wait 2
        expect Talk:Dialogue.j == -1
        repeat 3
            expect Talk:Dialogue.Finished == false
            call Talk:Dialogue.GoNextByAnim
        end
        expect Talk:Dialogue.Finished == true
        expect Player:PointGo2.DisableWalking == true
    )");
}

TEST(DialogueStarters, TalkWhenThePlayerPassesOnTheirFloor) {
    Room room;
    loadTalk(room, "enabled: false, ChangeByTime: true",
             "ActiveDialogIfPass: {Player: Player, ComeFromLeft: true}");
    // At y = -1 the player is already past Talk, at x = 3 against 2, but on another floor, so
    // nothing may start. Coming up to y = 0 is then enough, without moving in x. The starter
    // shifts the camera's Distance to -0.34 and afterwards undoes that, gives walking back and
    // deactivates Talk, though EnableWalkAtEnd is not set.
    room.play(R"(
        set Player:y -1
        set Player:x 3
        wait 1
        expect Talk:Dialogue.enabled == false
        set Player:y 0
        until Talk:Dialogue.enabled == true within 0.15
        expect Cam:CameraFollow.Distance == -0.34
        until Talk:active == false within 10
        expect Cam:CameraFollow.Distance == 0
        expect Player:PointGo2.DisableWalking == false
    )");
}

TEST(DialogueStarters, TalkOnceToACharacterWhoThenOnlyDrawsARemark) {
    Room room;
    // The second line keeps the column of the components in loadTalk, as it is pasted into that
    // map. ObjectSimple starts disabled and has to draw the remark once the talk is over.
    loadTalk(room, "enabled: false, ChangeByTime: true", R"(ObjectSimple: {enabled: false}
            StartTalking: {Player: Player, PlayerOnLeft: true, PosNumberStart: 1, PosNumberEnd: 2, InMyHeadEng: Odd})");
    // The second tap must not start another talk. Position goes to PosNumberStart, then to
    // PosNumberEnd when the talk is done, with the player standing to the left at 0.55. Two frames
    // later there must be exactly one description, so the remark is not added again each frame.
    // The last tap then draws it.
    room.play(R"(
        tap Talk
        tap Talk
        until Talk:Animator.Position == 1 within 1
        wait 1
        expect Player:x == 0.55 +- 0.06
        until Talk:Animator.Position == 2 within 10
        frames 2
        expect Talk:ObjectSimple.objectDescription.count == 1
        expect Talk:ObjectSimple.ObjectDistance == "Far"
        tap Talk
        until drawn contains "Odd" within 2
    )");
}

}  // namespace
}  // namespace gloam
