#include "support/room.h"

namespace gloam {
namespace {

TEST(Captions, FollowOneAnotherInEnglishOrShapedPersian) {
    for (const auto& [language, first, second] : {std::tuple{"eng", "one", "two"}, {"ch", "b a", "d c"}}) {
        Stage stage;
        stage.preferences.set("lang", language);
        stage.load(R"(
            - name: Intro
              components: {TextFadeSimple: {FadeSpeed: 2, PauseForSeconds: 1, Text: [a b, c d], TextEng: [one, two]}})");
        stage.play(fmt::format(
            "wait 1.9\nexpect drawn contains \"{}\"\nwait 0.3\nexpect drawn contains \"{}\"\nwait 2", first,
            second));
        EXPECT_FALSE(stage.object("Intro").get("TextFadeSimple"));
    }
}

TEST(Captions, OnADresserStartAfreshWithEachCloseUp) {
    Room room;
    room.load(R"(
        - name: Dresser
          position: [1, 2]
          components:
            BoxCollider: {}
            ZoomIfTouchDresser: {Cam: Cam, TargetZoom: 5, WaitTime: 3}
            TextFadeMonolog: {FadeSpeed: 2, PauseForSeconds: 1, AutoText: [{TextEng: one}, {TextEng: two}, {TextEng: three}]})");
    room.play(R"(
        repeat 2
            tap Dresser
            wait 1.8
            expect drawn contains "one"
            until drawn contains "two" within 0.4
            until Dresser:ZoomIfTouchDresser.once == true within 1.1
            expect drawn lacks "two"
        end
    )");
}

TEST(Captions, BeginInAChosenLanguageOnlyAndStopAfterTheLast) {
    Room room;
    room.preferences.clear();
    room.load(R"(
        - name: Note
          position: [1, 2]
          components:
            BoxCollider: {}
            TextFadeMonolog: {FadeSpeed: 2, PauseForSeconds: 1, AutoText: [{TextEng: one}, {TextEng: two}]})");
    room.play(R"(
        tap Note
        wait 2.5
        pref lang "eng"
        tap Note
        wait 0.5
        expect drawn contains "one"
        tap Note                                    # while one shows
        wait 1.3
        expect drawn contains "one"
        until drawn contains "two" within 0.4
        wait 3
        tap Note
        wait 1
        expect drawn lacks "one"
    )");
}

// A caption with no text in the chosen language still runs its fades, so a tap over it does nothing. Were a
// second fade let in while it fades out, the two would hold the opacity still and leave "two" on for good.
TEST(Captions, IgnoreATapWhileAnEmptyCaptionFades) {
    Room room;
    room.load(R"(
        - name: Note
          position: [1, 2]
          components:
            BoxCollider: {}
            TextFadeMonolog: {FadeSpeed: 2, PauseForSeconds: 1, AutoText: [{Text: a}, {TextEng: two}]})");
    room.play(R"(
        tap Note
        wait 1.6                                    # fading out, unseen
        tap Note
        wait 0.2
        expect drawn lacks "two"
        until drawn contains "two" within 0.4
        wait 2.3
        expect drawn lacks "two"
    )");
}

// A clip event may call text with no caption begun: that fade counts as a finished caption, so the chain
// ends one caption early, and taps meanwhile do nothing.
TEST(Captions, CountAFadeThatAClipEventStarts) {
    Room room;
    room.load(R"(
        - name: Note
          position: [1, 2]
          components:
            BoxCollider: {}
            TextFadeMonolog: {FadeSpeed: 2, PauseForSeconds: 1, AutoText: [{TextEng: one}, {TextEng: two}, {TextEng: three}]})");
    room.play(R"(
        call Note:TextFadeMonolog.text
        wait 0.5
        tap Note
        wait 1.2
        expect drawn lacks "one"
        until drawn contains "one" within 0.5
        until drawn contains "two" within 2.2
        wait 2.2
        tap Note
        wait 1
        expect drawn lacks "three"
    )");
}

TEST(Subtitles, AreTypedAtTheirTimesAndShiftWhenOneIsMissed) {
    Room room;
    room.load(R"(
        - name: Film
          components:
            TextTypeAutoFade:
              CleanTime: 1.2
              AutoText: [{TextTime: 1, TextEng: first}, {TextTime: 2, TextEng: second}, {TextTime: 6, TextEng: third}])");
    room.play(R"(
        until drawn contains "fi" within 0.6
        expect drawn lacks "first"
        until drawn contains "first" within 0.1
        wait 2
        expect drawn == ""
        until drawn contains "second" within 0.6
        wait 2.1
    )");
    EXPECT_FALSE(room.object("Film").get("TextTypeAutoFade"));
}

TEST(StaticPage, BreaksEnglishLinesAndOpensItsLinks) {
    Room room;
    room.load(R"(
        - name: About
          components:
            TextStatic: {Textt: [{TextEng: a//b}, {TextEng: Site, yy: 200, IsLink: true, Link: "https://example.org"}]})");
    room.play(R"(
        expect drawn contains "a\nb"
        tap gui 400 230
        pref lang "ch"
        tap gui 400 230
        expect drawn == ""
    )");
    EXPECT_THAT(room.machine.requests, testing::ElementsAre("openLink https://example.org"));
}

TEST(Prompt, ComesUpAfterItsWaitAndTakesItsObjectAway) {
    Room room;
    room.load("- {name: Hint, components: {TextPrompt: {Text: Run}}}");
    room.play(R"(
        wait 6
        expect drawn contains "Run"
        wait 2
        expect Hint:exists == true
        until Hint:exists == false within 0.5
    )");
}

}  // namespace
}  // namespace gloam
