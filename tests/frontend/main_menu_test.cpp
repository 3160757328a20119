/*
 * Plays the main menu, its exit dialog and the pause menu through taps, keys and calls. The
 * fixture's constructor writes the settings, sounds and scenes, and open() then loads the menu, so
 * that a test can set the language or a saved game in between. Scripts check which scene follows,
 * how long that takes, and what becomes of the music. Taps at x 550 hit the Persian buttons and
 * those at x 150 the English ones; the dialog's buttons start at x 300.
 */
#include "support/stage.h"

namespace gloam {
namespace {

using testing::ElementsAre;

// The Persian column is at x 500 and the English one at 100; the buttons' tops are 100, 200 and 300.
class MainMenu : public Stage, public testing::Test {
protected:
    MainMenu() {
        write("game.yaml",
              "settings: {photoPage: \"https://example.org/photos\", videoChannel: "
              "\"https://example.org/videos\"}");
        writeSound("sounds/click.wav", 0.3f);
        write("sounds.yaml", "btn: sounds/click.wav");
        write("templates/spark.yaml", "name: Spark");
        // A saved game counts if its scene exists. Cellar does, while Attic, which a test below
        // saves, does not.
        for (const char* scene : {"01.01.Scene", "04.Extra", "Cellar"}) writeScene(scene);
    }

    // Preferences belong before this call, since the menu is started by it. Without a language the
    // menu is Persian, as the first test shows.
    void open() {
        load(R"(
            - {name: Cam, components: {Camera: {main: true}, Blur: {enabled: false}}}
            - {name: MenuMusicManager, components: {MusicManager: {enabled: false, objectt: MenuMusicManager}}}
            - {name: Badge}
            - name: Menu
              components:
                touchMenu: {FaseleLeft: 500, FaseleLeftEng: 100, FaseleUp: 100, FaseleDokme2: 100,
                            FaseleDokme3: 200, TulDokme: 100, ErtefaDokme: 50, yesx: 300, yesy: 100, nox: 300,
                            noy: 200, ratex: 300, RateHeight: 300, SocialHeight: 400, ExtrabtnsEn1: Badge,
                            EffectPrefab: templates/spark.yaml, SoundClip: sounds/click.wav}
                FadeOut: {enabled: false, FadeSpeed: 2, FadeSpeedStart: 2}
                FadeOutAudioMenu: {})");
    }
};

TEST_F(MainMenu, ANewGameWaitsForSilenceAndEndsTheMusic) {
    open();
    // The first tap picks the second button, which moves it by 3, from 100 to 103. From then on
    // the choice is fixed: the third button leads nowhere, and Escape neither opens the dialog nor
    // plays its sound. The scene changes between 4.9 and 5.2 seconds after that, with the volume
    // down to 0 and the music marked for deletion.
    play(R"(
        expect pref:lang == "fa"
        tap gui 550 220
        expect Menu:touchMenu.FaseleDokme2 == 103
        expect Spark:y == -2.58
        tap gui 550 320   # too late
        key Escape
        expect played:btn == 0
        expect drawn == ""
        wait 4.9
        expect scene == "Test"
        until scene == "01.01.Scene" within 0.3
        expect volume == 0
        expect MenuMusicManager:MusicManager.DeleteBul == true
    )");
}

TEST_F(MainMenu, ContinuesInTheSavedScene) {
    preferences.set("lang", "ch");
    preferences.set("GameLevel", "Cellar");
    open();
    // Chinese uses the English column, hence x 150. Going on with a saved game takes about a
    // second, not five, and leaves the volume at 1, but it ends the menu's music too.
    play(R"(
        tap gui 150 120
        until scene == "Cellar" within 1.1
        expect volume == 1
        expect MenuMusicManager:MusicManager.DeleteBul == true
    )");
}

TEST_F(MainMenu, ASaveOfAnUnknownSceneIsNoSave) {
    preferences.set("GameLevel", "Attic");
    open();
    // The first button does nothing without a valid save: no fade has begun two seconds later, and
    // the menu still takes the next tap. The third button goes to the extras, and there the music
    // plays on.
    play(R"(
        tap gui 550 120
        wait 2
        expect Menu:touchMenu.goFade == false
        tap gui 550 320
        until scene == "04.Extra" within 1.1
        expect MenuMusicManager:MusicManager.DeleteBul == false
    )");
}

TEST_F(MainMenu, ASaveThatVanishesAfterThePressBecomesANewGame) {
    preferences.set("GameLevel", "Cellar");
    open();
    play("tap gui 550 120");
    // Cleared between the press and the change of scene, so the saved scene must be looked up
    // again when the fade ends. With no name left, the way goes to the first scene of a new game.
    preferences.clear();
    play(R"(until scene == "01.01.Scene" within 5)");
}

TEST_F(MainMenu, TheExitDialogBlursTheMenuAndQuitsOnYes) {
    preferences.set("lang", "eng");
    open();
    // The dialog's rows start at 100 for yes, 200 for no, and 300 and 400 for the two links. In
    // English a tap at 320 must do nothing, which the empty list of requests confirms at the end.
    // No brings back the sharp picture and the Badge, so Escape can open the dialog again.
    play(R"(
        key Escape
        expect played:btn == 1
        expect drawn contains "Do you really want to exit?"
        expect Cam:Blur.enabled == true
        expect Badge:active == false
        tap gui 350 320   # no links in English
        tap gui 350 220
        until Cam:Blur.enabled == false within 0.5
        expect Badge:active == true
        key Escape
        tap gui 350 120
        until quit == true within 0.5
    )");
    EXPECT_THAT(machine.requests, ElementsAre());
}

TEST_F(MainMenu, ThePersianDialogOpensTheLinksOfThePack) {
    open();
    // The same places that are dead in English open the two addresses from game.yaml, each with
    // one tap.
    play("key Escape\ntap gui 350 320\ntap gui 350 420\nwait 0.5");
    EXPECT_THAT(machine.requests,
                ElementsAre("openLink https://example.org/photos", "openLink https://example.org/videos"));
}

TEST(KeyboardPause, OnlyTheFocusedButtonActs) {
    Stage stage;
    stage.writeScene("03.MainMenu");
    stage.load(R"(
        - {name: P, components: {PauseMenu: {FaseleDokme2: 100, FaseleDokme3: 200, FaseleDokme4: 300,
                                             TulDokme: 100, ErtefaDokme: 50}}})");
    // Right after the pause begins, neither a tap on the first button nor Return resumes the game.
    // Once S has moved the focus there, the same tap does. After the second pause Up brings the
    // selection to 3, and Return leaves for the main menu, where time must run again or the scene
    // would stand still.
    stage.play(R"(
        key Escape
        tap gui 20 110
        key Return
        expect timescale == 0
        key S
        expect timescale == 0
        tap gui 20 110
        expect timescale == 1
        key Escape
        key Up
        expect P:PauseMenu.selectedIndex == 3
        key Return
        expect scene == "03.MainMenu"
        expect timescale == 1
    )");
}

TEST_F(MainMenu, ACallHidesAndShowsTheExtraButtons) {
    preferences.set("lang", "eng");
    open();
    // One call does both: it hides the Badge if it is shown and shows it if it is hidden.
    play(R"(
        call Menu:touchMenu.HideShowExtraBtnsEn
        expect Badge:active == false
        call Menu:touchMenu.HideShowExtraBtnsEn
        expect Badge:active == true
    )");
}

}  // namespace
}  // namespace gloam
