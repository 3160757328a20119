/*
 * Checks the buttons and tappable objects that change scenes, open links or show help. Scripts
 * press them by calling a component's method or by tapping, and the results are read from the
 * scene, from machine.requests for links and from warnings for refused ones. Many of these actions
 * take effect only after a delay, so the tests check both that nothing has happened shortly before
 * and that it has shortly after. Presses are repeated where a second one must not add a sound.
 */
#include "support/room.h"

namespace gloam {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The constructor writes the click sound and the scenes that the buttons lead to, so they exist
// before a test loads its own scene. A test that needs another target, such as tt, writes it
// itself.
class Buttons : public Room, public testing::Test {
protected:
    Buttons() {
        writeSound("sounds/click.wav", 0.3f);
        write("sounds.yaml", "uibtn: sounds/click.wav");
        for (const char* scene : {"Cellar", "02.MenuSound"}) writeScene(scene);
    }
};

// The button is checked with no save, with a save that names Attic, which no one has written as a
// scene, and with one that names Cellar. Test is loaded again after each change of the preference,
// so that the button decides anew.
TEST_F(Buttons, ContinueShowsOnlyWithASaveOfAKnownScene) {
    load("\n- {name: B, components: {ButtonGoLevel: {ContinuGame: true}}}");
    play(R"(
        expect B:active == false
        pref GameLevel "Attic"
        scene Test
        expect B:active == false
        pref GameLevel "Cellar"
        scene Test
        call B:ButtonGoLevel.Continue
        until scene == "Cellar" within 1.1
    )");
}

TEST_F(Buttons, ALinkOpensForEveryPressUntilItHasOpened) {
    load("\n- {name: B, components: {OpenUrl: {UrlAddress: \"https://example.org/a\"}}}");
    machine.requests.clear();
    play("repeat 2\ncall B:OpenUrl.GoUrl\ncall B:OpenUrl.GoUrl\nwait 1.1\nend");
    EXPECT_THAT(machine.requests,
                ElementsAre("openLink https://example.org/a", "openLink https://example.org/a"));
}

// Content could otherwise have the system's opener start a program or a desktop file.
TEST_F(Buttons, ALinkOpensOnlyWebAndMailAddresses) {
    // Two different components refuse an address here, one called directly and one tapped, and
    // each has to leave its own warning. The mail address between them shows that the check does
    // not simply refuse everything but web pages.
    load(R"(
        - {name: File, components: {OpenUrl: {UrlAddress: "file:///home/someone/x.desktop"}}}
        - {name: Mail, components: {OpenUrl: {UrlAddress: "mailto:someone@example.org"}}}
        - name: Program
          position: [3, 2]
          components:
            BoxCollider: {size: [1, 1]}
            AudioSource: {clip: sounds/click.wav}
            ifTouch3dText: {Link: true, Adress: /usr/bin/xterm})");
    machine.requests.clear();
    play("call File:OpenUrl.GoUrl\ncall Mail:OpenUrl.GoUrl\ntap Program\nwait 1.1");
    EXPECT_THAT(machine.requests, ElementsAre("openLink mailto:someone@example.org"));
    EXPECT_THAT(warnings, testing::UnorderedElementsAre(
                              HasSubstr("File:OpenUrl: will not open 'file:///home/someone/x.desktop'"),
                              HasSubstr("Program:ifTouch3dText: will not open '/usr/bin/xterm'")));
}

// Exit is called twice, yet the sound may play only once. The scene must change between 2.9 and
// 3.1 seconds after the presses, although the timescale was 0.1 when they came.
TEST_F(Buttons, LeavingALostGameRestoresTimeAndSoundsOnce) {
    load("\n- {name: B, components: {BtnFunction: {AudioName: uibtn}}}");
    play(R"(
        set timescale 0.1
        call B:BtnFunction.Exit
        call B:BtnFunction.Exit
        wait 2.9
        expect played:uibtn == 1
        expect scene == "Test"
        until scene == "02.MenuSound" within 0.2
    )");
}

// The button has two actions, and each presses it in by about 0.005: the scale goes from 1 to
// 0.995 with the link and to 0.99 with the page. It returns to 1 when the page appears.
TEST_F(Buttons, ATextButtonIsPressedInForEachOfItsActions) {
    load(R"(
        - {name: Page, active: false}
        - name: B
          position: [3, 2]
          components:
            BoxCollider: {size: [1, 1]}
            AudioSource: {clip: sounds/click.wav}
            ifTouch3dText: {Link: true, Adress: "https://example.org/a", ActiveObj: true, ObjToActive: Page})");
    play("tap B\nexpect B:scale.x == 0.995 +- 0.0001\nwait 0.6");
    // Contains is enough here, as the requests were not cleared after load.
    EXPECT_THAT(machine.requests, testing::Contains("openLink https://example.org/a"));
    play(R"(
        expect B:scale.x == 0.99 +- 0.0001
        expect Page:active == false
        until Page:active == true within 0.5
        expect B:scale.x == 1 +- 0.0001
    )");
}

// The zone reacts to Walker, who has the tag players, while walking is disabled on the object
// given as Player. Gravity is 0 so that Walker stays at the zone's height. The later calls show
// that the methods also work without anyone in the zone, and that EnableWalking restores the
// volume.
TEST_F(Buttons, HelpPopsUpWhileThePlayerIsInTheZone) {
    load(R"(
        - {name: PopUp, active: false}
        - {name: Walker, tag: players, position: [9, 9], components: {BoxCollider: {size: [1, 1]}, RigidBody: {gravity: 0}}}
        - name: Zone
          position: [5, 9]
          components: {Sprite: {}, BoxCollider: {size: [1, 1], trigger: true}, Helper: {Player: Player, PopUp: PopUp}})");
    play(R"(
        expect Zone:Sprite.enabled == false
        set Walker:x 5
        until PopUp:active == true within 0.1
        set Walker:x 9
        until PopUp:active == false within 0.1
        call Zone:Helper.DisableWalking
        expect Player:PointGo2.DisableWalking == true
        set volume 0
        call Zone:Helper.EnableWalking
        expect Player:PointGo2.DisableWalking == false
        expect volume == 1
        call Zone:Helper.EnableHelpPanel
        expect PopUp:active == true
    )");
}

TEST_F(Buttons, ATappedObjectSoundsOnceAndLeavesASecondLater) {
    load(R"(
        - name: B
          position: [3, 2]
          components: {BoxCollider: {}, AudioSource: {clip: sounds/click.wav}, IfTouchGoScene: {LevelToGo: Cellar}})");
    // The second tap comes 0.8 seconds after the first, when the click has ended. It must not
    // start the sound again, and the scene still changes within the next 0.2 seconds.
    play("tap B");
    EXPECT_TRUE(get<AudioSource>("B").playing());
    play("wait 0.8\ntap B");
    EXPECT_FALSE(get<AudioSource>("B").playing());
    play("until scene == \"Cellar\" within 0.2");
}

// The tap at (-3, 0) hits nothing, so the camera keeps its size of 5. Only the tap on B makes it
// close in to about 1.09, and the scene changes shortly after that.
TEST_F(Buttons, ATapOnAnythingClosesTheCameraInAndLeaves) {
    writeScene("tt");
    load("- {name: B, position: [3, 2], components: {BoxCollider: {}, touchToLevel: {}}}");
    play(R"(
        tap world -3 0
        wait 1
        expect Cam:Camera.size == 5
        tap B
        wait 6.5
        expect Cam:Camera.size == 1.09 +- 0.02
        until scene == "tt" within 0.3
    )");
}

// Moving B to x 1 marks the running scene. When x is 0 again the scene has been loaded anew, which
// must happen about 3 seconds after the call even though the timescale was 0.
TEST_F(Buttons, RetryingALostGameRestoresTimeAndStartsOver) {
    load("- {name: B, components: {BtnFunction: {}}}");
    play(R"(
        set B:x 1
        set timescale 0
        call B:BtnFunction.Reset
        wait 2.9
        expect B:x == 1
        until B:x == 0 within 0.2
    )");
}

}  // namespace
}  // namespace gloam
