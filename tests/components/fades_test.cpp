/*
 * Checks the fades that cover or reveal the picture and the scene changes that follow them. Times
 * are tested from both sides: shortly before the moment nothing may have happened, and shortly
 * after it the change must be there. Overlays are judged by the component's own alpha or by the
 * last item in the draw list, and scene changes by the scene's name.
 */
#include "support/room.h"

namespace gloam {
namespace {

Color topmostColor(Stage& stage) {
    const auto& items = stage.world().drawList().items;
    // The last item is drawn over the others. An empty list gives a fully transparent black,
    // because back() must not be called on an empty list.
    return items.empty() ? Color::black(0) : items.back().color;
}

TEST(LevelTransition, LoadsASecondAfterBlackAndSilence) {
    // Black takes 4.95 s and silence 7.92 s.
    for (const auto& [waitsForSilence, secondsToLoad] : {std::pair{true, 8.92f}, {false, 5.95f}}) {
        SCOPED_TRACE(waitsForSilence);
        Stage stage;
        stage.writeScene("Next");
        stage.load(fmt::format(R"(
            - {{name: Exit, components: {{FadeOutGoLevel: {{enabled: false, LevelToGo: Next, FadeAudio: {}}}}}}})",
                               waitsForSilence));
        stage.play("set volume 0.2\nwait 1\nset Exit:FadeOutGoLevel.enabled true");
        // Stopping 0.1 s early shows a screen that is already black while the old scene is still
        // there. The script then allows 0.2 s, which spans the expected moment.
        stage.wait(secondsToLoad - 0.1f);
        EXPECT_EQ(stage.world().sceneName(), "Test");
        EXPECT_EQ(topmostColor(stage), Color::black());
        stage.play(R"(until scene == "Next" within 0.2)");
    }
}

TEST(LevelTransition, BeginsWhenThePlayerReachesTheSpot) {
    Room room;
    room.writeScene("Next");
    room.load(R"(
        - {name: Exit, position: [2, 0], components: {NextLevelIfReach: {Player: Player, LevelToGo: Next, fadeSpeed: 8}}})");
    // The volume is still 1 after 3 s, so loading alone starts no fade. Arrival near x 2 takes
    // walking away from the player, and the next scene follows within 2.1 s.
    room.play(R"(
        wait 3
        expect volume == 1
        tap world 2 0
        until Player:PointGo2.DisableWalking == true within 2
        expect Player:x > 1.8
        until scene == "Next" within 2.1
    )");
}

TEST(LevelTransition, ADoorStaysShutWhileItsLockExists) {
    Room room;
    room.writeScene("Next");
    room.load(R"(
        - {name: Lock}
        - name: Door
          components:
            BoxCollider: {size: [1, 4]}
            IfTouchDoorGoLevel: {Player: Player, obj2: Lock}
            FadeOutGoLevel: {enabled: false, LevelToGo: Next})");
    // The tap goes straight to the door's components, without a pointer.
    room.world().send(room.object("Door"), &Component::onTap);
    room.play(R"(
        set Player:PointGo2.MidAnimation true
        wait 1
        expect Door:FadeOutGoLevel.enabled == false
    )");
    // No second tap follows, so the door has remembered the first and opens once the object in
    // obj2 is gone.
    room.object("Lock").destroy();
    room.play("until Door:FadeOutGoLevel.enabled == true within 0.2");
}

TEST(BlackOverlays, OpenByThemselvesOrHoldUntilCalled) {
    Room room;
    room.load(R"(
        - name: Shot
          components: {CamFade: {}, FadeInOutCinematic: {fadeOutTexture: art/white.svg}, FadeByAnim: {alpha: -3}})");
    // Two overlays clear by themselves, and FadeByAnim's alpha of -3 is brought back to 0.
    // FadeInOutCinematic holds at 1 until it is called, and after fadeOut it stays there for 1.8 s
    // more before it clears. Starting the scene again gives a new overlay on which fadeIn is tried
    // separately.
    room.play(R"(
        wait 0.6
        expect Shot:CamFade.alpha == 0
        expect Shot:FadeByAnim.alpha == 0
        expect Shot:FadeInOutCinematic.alpha == 1
        set Shot:CamFade.fadeDir 1
        call Shot:FadeInOutCinematic.fadeOut
        wait 1.8
        expect Shot:CamFade.alpha == 1
        expect Shot:FadeInOutCinematic.alpha == 1
        until Shot:FadeInOutCinematic.alpha == 0 within 0.7
        scene Test
        call Shot:FadeInOutCinematic.fadeIn
        until Shot:FadeInOutCinematic.alpha == 0 within 0.7
    )");
}

TEST(Reveal, ThinsOutInItsColourAndSwitchesItselfOff) {
    Stage stage;
    stage.writePicture("white.svg");
    stage.load(R"(
        - {name: Over, components: {FadeIn400: {FadeTexture: white.svg, FadeSpeed: 1, Red: 1}}}
        - {name: Under, components: {FadeIn: {FadeTexture: white.svg, Blue: 1}}})");
    stage.wait(0.6f);
    EXPECT_EQ(topmostColor(stage).r, 1);
    EXPECT_NEAR(topmostColor(stage).a, 0.5f, 0.04f);
    stage.play("until Over:FadeIn400.enabled == false within 0.6");
    // Once Over has switched itself off it no longer draws, so the topmost item is Under's blue,
    // still opaque.
    EXPECT_EQ(topmostColor(stage), (Color{0, 0, 1, 1}));
}

TEST(Intro, LeavesForTheSceneOfTheLanguage) {
    // The stored language picks the scene: "fa" takes LevelToGo and "ch" takes LevelToGoEn.
    // Without a stored language the intro stays where it is.
    for (const auto& [language, scene] : {std::pair{"fa", "Persian"}, {"ch", "English"}, {"", "Test"}}) {
        SCOPED_TRACE(language);
        Stage stage;
        stage.writeScene("Persian");
        stage.writeScene("English");
        // An empty entry writes no preference at all, which is a different case from storing an
        // empty one.
        if (*language) stage.preferences.set("lang", language);
        stage.load(R"(
            - name: Intro
              components:
                FadeInOut: {WaitTime: 2, FadeInSpeed: 1, FadeOutSpeed: 1, ChangeLvlIfEng: true,
                            LevelToGo: Persian, LevelToGoEn: English})");
        stage.wait(3.2f);
        EXPECT_EQ(stage.world().sceneName(), "Test");
        stage.wait(0.3f);
        EXPECT_EQ(stage.world().sceneName(), scene);
    }
}

TEST(Intro, LeavesWhenItsOpacityLandsExactlyOnTheLimit) {
    Stage stage;
    stage.writeScene("Next");
    stage.load("[{name: Intro, components: {FadeInOut: {LevelToGo: Next}}}]");
    stage.frames(3);
    // The subtraction is done in float, like the values it stands for, because 0.2f may differ
    // from it in the last bit.
    const float toTheLimit = 1.3f - 1.1f;
    // Four times the distance per second over a frame of 0.25 s moves the opacity by exactly the
    // distance, since scaling by powers of two loses nothing. A limit test that leaves out
    // equality would miss this landing.
    stage.play(fmt::format("set Intro:FadeInOut.FadeOutSpeed {}", toTheLimit * 4));
    stage.world().frame(0.25f);
    EXPECT_EQ(stage.world().sceneName(), "Next");
}

}  // namespace
}  // namespace gloam
