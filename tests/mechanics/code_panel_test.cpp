/*
 * Drives a keypad by tapping its buttons and checks what the display, sounds, camera and player do
 * in response. Set-up taps the device and waits for the panel, so both tests start with the panel
 * already open. Digit buttons call their own Password, which names the panel as its PassChecker,
 * while Enter and Back call the panel's Password directly.
 */
#include "support/room.h"

namespace gloam {
namespace {

// A keypad with the code 12, which the player has walked up to and opened.
class CodePanel : public testing::Test, public Room {
    void SetUp() override {
        load(R"(
            - {name: Prize, active: false}
            - name: Device
              position: [2, 0]
              components:
                BoxCollider: {}
                Objects: {ObjectPos: Middle}
                PasswordPAnelEnabler:
                  {PassPanelObj: Panel, PassScreen: Panel, Player: Player, MainCam: Cam, ObjToActive: Prize}
            - name: Panel
              active: false
              components: {Password: {PassChecker: Panel, PassIs: "12", Player: Player, MainCam: Cam}}
              children:
                - {name: Display, components: {UiText: {}, ScreenPanel: {PassChecker: Panel}}}
                - name: One
                  position: [-300, 100]
                  components:
                    Password: {PassChecker: Panel, ButtonIs: "1"}
                    AudioSource: {}
                    UiButton: {onClick: [{call: "One:Password.PressBtn"}]}
                - name: Two
                  position: [-300, 50]
                  components:
                    Password: {PassChecker: Panel, ButtonIs: "2"}
                    AudioSource: {}
                    UiButton: {onClick: [{call: "Two:Password.PressBtn"}]}
                - {name: Enter, position: [-300, 0], components: {UiButton: {onClick: [{call: "Panel:Password.Enter"}]}}}
                - {name: Back, position: [-300, -50], components: {UiButton: {onClick: [{call: "Panel:Password.Back"}]}}})");
        // The panel opens some time after the tap, hence the wait of up to five seconds. Camera
        // and walking are checked here because closing the panel must undo both.
        play(R"(
            tap Device
            until Panel:active == true within 5
            expect Cam:Camera.enabled == false
            expect Player:PointGo2.DisableWalking == true
        )");
    }
};

// After a refusal the next digits replace the message, so the display reads "12" and not
// "INCORRECT12". Once the code is accepted, a further One and Enter change nothing: passok has
// still played once. The prize appears between 1.8 and 2.5 seconds later, and the device's
// collider ends up disabled, so the panel cannot be opened by tapping it again.
TEST_F(CodePanel, RefusesAWrongCodeAndClosesOnTheRightOne) {
    play(R"(
        tap Two
        tap Enter
        expect Display:UiText.text == "INCORRECT"
        expect played:error == 1
        tap One
        tap Two
        expect Display:UiText.text == "12"
        tap Enter
        tap One
        tap Enter
        expect Display:UiText.text == "CORRECT"
        expect played:passok == 1
        wait 1.8
        expect Prize:active == false
        until Prize:active == true within 0.7
        expect Panel:active == false
        expect Cam:Camera.enabled == true
        expect Player:PointGo2.DisableWalking == false
        expect Device:BoxCollider.enabled == false
    )");
}

// The ninth One still fits; Two is the tenth press and is refused, which its pitch of 1.5 shows
// against 0.8 for an accepted digit.
TEST_F(CodePanel, HoldsNineCharactersAndKeepsThemWhileThePlayerIsAway) {
    play(R"(
        repeat 8
            tap One
        end
        expect One:AudioSource.pitch == 0.8
        tap One
        tap Two
        expect Two:AudioSource.pitch == 1.5
        tap Back
        expect Panel:active == false
        expect Cam:TouchPauseMenu.enabled == true
        wait 3
        tap Device
        until Panel:active == true within 5
        expect Display:UiText.text == "111111111"
    )");
}

}  // namespace
}  // namespace gloam
