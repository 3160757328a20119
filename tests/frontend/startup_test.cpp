/*
 * Checks that the screens before the main menu, and a few around it, lead to the right scene. One
 * test follows the choice of a language through three scenes, a table covers single screens one by
 * one, and the last covers the splash screen. Each case gets a stage of its own, so no preference
 * or scene carries over.
 */
#include "support/stage.h"

namespace gloam {
namespace {

TEST(StartUp, TheFirstSceneLeadsThroughTheChoiceOfALanguage) {
    for (const auto& [button, code] : {std::pair{"Farsi", "fa"}, {"English", "eng"}, {"Chinese", "ch"}}) {
        Stage stage;
        stage.writeSound("sounds/click.wav", 0.1f);
        stage.write("sounds.yaml", "uibtn: sounds/click.wav");
        stage.writeScene("00.00.God", "\n- {name: A, components: {LangSetter: {}}}");
        stage.writeScene("00.01.Language", "\n- {name: A, components: {Language: {LevelName: Next}}}");
        stage.writeScene("Next");
        // The choice is held back until the scene changes: 0.9 seconds after the press the
        // preference still reads eng, which is what was there before a choice was made. The chosen
        // code is stored by the time Next is reached, at most 0.2 seconds later.
        stage.play(fmt::format(R"(
            scene 00.00.God
            call A:Language.{}
            wait 0.9
            expect pref:lang == "eng"
            expect played:uibtn == 1
            until scene == "Next" within 0.2
            expect pref:lang == "{}"
        )",
                               button, code));
    }
}

TEST(StartUp, EachScreenLeadsWhereItShould) {
    struct Case {
        const char *component, *language, *script, *scene;
    };
    // Test is the name of the scene that is loaded, so a row that ends there expects the screen to
    // stay. Attention with an EndTime of 2 still stands after 1.9 seconds and is gone after 2.1,
    // but a tap or Escape ends it at once. Credit with GoBack false ignores both its end and
    // Escape. An empty script means that the screen leads on without input.
    const Case cases[] = {
        {"LangSetter: {SceneName: A}", "", "", "Test"},
        {"PlayerPrefsCheck: {PrefName: lang, PrefValue: fa}", "fa", "", "00.Attention"},
        {"PlayerPrefsCheck: {PrefName: lang}", "", "", "00-0.Episodes"},
        {"CheckEp1Dl: {PrefName: lang, PrefValue: fa, AttentionRoom: A, EpisodeDlRoom: B}, "
         "FadeInOut: {FadeInSpeed: 9, FadeOutSpeed: 9}",
         "fa", "wait 3", "A"},
        {"IfEngGoDonate: {LevelToGoEn: A, LevelToGoFa: B}", "eng", "", "A"},
        {"IfEngGoDonate: {LevelToGoEn: A, LevelToGoFa: B}", "ch", "", "B"},
        {"IfEngGoDonate: {LevelToGoEn: A, LevelToGoFa: B}", "", "", "Test"},
        {"Attention: {LevelToGo: A, EndTime: 2}", "", "wait 1.9", "Test"},
        {"Attention: {LevelToGo: A, EndTime: 2}", "", "wait 2.1", "A"},
        {"Attention: {LevelToGo: A, EndTime: 2}", "", "tap gui 700 400", "A"},
        {"Attention: {LevelToGo: A, EndTime: 2}", "", "key Escape", "A"},
        {"Credit: {Speed: 2, CreditExit: 1}", "", "wait 0.6", "04.Extra"},
        {"Credit: {Speed: 2, CreditExit: 1, GoBack: false}", "", "wait 0.6\nkey Escape", "Test"},
        {"Language: {LevelName: A, ExtraLevelName: B}", "", "call Screen:Language.GoLevel\nwait 1.1", "B"},
        {"Ui3Menu: {LevelName: A}", "", "call Screen:Ui3Menu.GoLevel\nwait 1.1", "A"},
        {"Ui3Menu: {}", "", "call Screen:Ui3Menu.GoLevel\nwait 1.1", "Test"},
        {"Ui3Menu: {}", "", "call Screen:Ui3Menu.Exit\nwait 1.1", "02.MenuSound"},
        {"ExtraMenu: {}", "", "key Escape", "03.MainMenu"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(fmt::format("{} | {} | {}", test.component, test.language, test.script));
        Stage stage;
        // All possible targets exist in every case, so a screen that takes the wrong way is caught
        // by the name of the scene it reaches.
        for (const char* scene :
             {"A", "B", "00.Attention", "00-0.Episodes", "02.MenuSound", "03.MainMenu", "04.Extra"}) {
            stage.writeScene(scene);
        }
        // An empty language leaves the preference unset, which is not the same as storing an empty
        // text: IfEngGoDonate goes to B for Chinese but stays put when nothing is stored.
        if (*test.language) stage.preferences.set("lang", test.language);
        // The outer braces are doubled for the formatter, so the component's text ends up inside
        // one pair of braces.
        stage.load(fmt::format("\n- {{name: Screen, components: {{{}}}}}", test.component));
        stage.play(test.script);
        EXPECT_EQ(stage.world().sceneName(), test.scene);
    }
}

TEST(StartUp, ASplashScreenSetsTheMachineUpAndQuitsOnTheBackKey) {
    Stage stage;
    stage.write("game.yaml", "settings: {adApplication: game}");
    stage.writePicture("art/logo.svg");
    stage.load(R"(
        - name: Splash
          components: {DisableFullScreen: {}, VantorStarter: {}, Logo: {yourtexture: art/logo.svg}, DisableAllSound: {}})");
    // Both requests are made during the load, full screen first, and the name for the ads comes
    // from game.yaml.
    EXPECT_THAT(stage.machine.requests, testing::ElementsAre("fullScreen off", "configureAds game"));
    ASSERT_EQ(stage.world().drawList().items.size(), 1u);
    // The logo is the one thing drawn and spans the stage's whole width of 800.
    EXPECT_EQ(stage.world().drawList().items[0].plane.across.x, 800);
    stage.play("expect quit == false\nkey Escape\nexpect quit == true");
}

}  // namespace
}  // namespace gloam
