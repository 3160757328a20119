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

// A chain of two captions whose first has no English text, and so shows nothing.
void loadEmptyThenTwo(Room& room) {
    room.load(R"(
        - name: Note
          position: [1, 2]
          components:
            BoxCollider: {}
            TextFadeMonolog: {FadeSpeed: 2, PauseForSeconds: 1, AutoText: [{Text: a}, {TextEng: two}]})");
}

// A caption with no text in the chosen language shows nothing, so a tap during its fade-in or its hold
// begins the next at once. That one fades alongside it, and goes when the first of the two has faded out.
TEST(Captions, BeginTheNextAtATapWhileAnEmptyCaptionFadesInOrHolds) {
    for (const char* fadingInOrHolding : {"0.2", "1"}) {
        SCOPED_TRACE(fadingInOrHolding);
        Room room;
        loadEmptyThenTwo(room);
        EXPECT_NO_THROW(room.play(fmt::format(R"(
            tap Note
            wait {}
            tap Note
            expect drawn contains "two"
            until drawn lacks "two" within 2
        )",
                                              fadingInOrHolding)));
    }
}

// While an empty caption fades out, though, a tap does nothing. Were the next let in then, its fade-in and
// that fade-out would hold the opacity still and leave "two" on for good.
TEST(Captions, IgnoreATapWhileAnEmptyCaptionFadesOut) {
    Room room;
    loadEmptyThenTwo(room);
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

// A fade that ends with its object's deactivation no longer holds the next caption back.
TEST(Captions, BeginTheNextAfterAFadeOutThatADeactivationEnded) {
    Room room;
    loadEmptyThenTwo(room);
    room.play(R"(
        tap Note
        wait 1.6
        set Note:active false
        set Note:active true
        tap Note
        expect drawn contains "two"
    )");
}

// A clip event may call text with no caption begun: that fade counts as a finished caption, so the chain
// ends one caption early.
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
        wait 1.7
        expect drawn lacks "one"
        until drawn contains "one" within 0.5
        until drawn contains "two" within 2.2
        wait 2.2
        tap Note
        wait 1
        expect drawn lacks "three"
    )");
}

// Called while a caption fades, text fades it a second time alongside: the two move the opacity together,
// so the caption goes sooner, and both count, so the chain ends with it.
TEST(Captions, FadeASecondTimeAlongsideWhenAClipEventCallsTextAgain) {
    Room room;
    room.load(R"(
        - name: Note
          position: [1, 2]
          components:
            BoxCollider: {}
            TextFadeMonolog: {FadeSpeed: 2, PauseForSeconds: 1, AutoText: [{TextEng: one}, {TextEng: two}]})");
    room.play(R"(
        tap Note
        wait 0.1
        call Note:TextFadeMonolog.text
        expect drawn contains "one"
        wait 1.7                                    # alone, its fade would take 2 s
        expect drawn lacks "one"
        wait 2
        expect drawn lacks "two"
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
