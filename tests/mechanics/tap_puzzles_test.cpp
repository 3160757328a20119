/*
 * Puts one tappable puzzle component at a time on the same "Thing" in a Room, then plays taps and
 * waits against it. The tests cover how many taps count and how quickly they must follow, what the
 * player gets or where the player goes, and whether a repeated tap sets anything off again. Where
 * a test has several cases, each gets a Room of its own, so nothing carries over.
 */
#include "support/room.h"

namespace gloam {
namespace {

// "Thing" is to be tapped, and "Prize" is hidden.
void loadPuzzle(Room& room, std::string_view puzzle, std::string_view player = "") {
    // Braces are doubled because fmt reads single ones as placeholders. The puzzle lands in the
    // last one as one more entry of the components map, so it has to be a single line of the form
    // "Kind: {...}".
    room.load(fmt::format(R"(
        - {{name: Prize, active: false}}
        - name: Thing
          position: [2, 0]
          components:
            BoxCollider: {{}}
            Sprite: {{}}
            AudioSource: {{}}
            ClipPlayer: {{clips: {{Open: {{length: 1}}, StatueMove: {{curves: {{y: 1}}}}}}}}
            {})",
                          puzzle),
              player);
}

TEST(TapSequence, NeedsExactlyItsCountOfQuickTaps) {
    // MaxTime bounds the gap between taps, not the whole run: three taps 1.4 s apart span 2.8 s
    // and still open at 1.5. A fourth tap spoils the count, so the third cannot open at once. The
    // last row shows that quick taps alone are not enough when MaxTime is 1.
    const struct {
        float maxTime;
        int taps;
        float pause;
        bool opens;
    } tries[] = {{1.5f, 3, 1.4f, true},
                 {1.5f, 3, 1.6f, false},
                 {1.5f, 2, 0.2f, false},
                 {1.5f, 4, 0.2f, false},
                 {1, 3, 0.2f, false}};
    for (const auto& [maxTime, taps, pause, opens] : tries) {
        SCOPED_TRACE(fmt::format("{} taps, {} s apart, within {} s", taps, pause, maxTime));
        Room room;
        loadPuzzle(
            room,
            fmt::format("HiddenItemTap: {{MaxTaps: 3, MaxTime: {}, AnimName: Open, ObjectToActive: Prize}}",
                        maxTime));
        // The closing 2 s let a late opening show, without which the cases that expect none could
        // pass too early.
        room.play(fmt::format("repeat {}\ntap Thing\nwait {}\nend\nwait 2\nexpect Prize:active == {}", taps,
                              pause, opens));
    }
}

TEST(TapSequence, TheCubeAwardsItsCollectibleAndVanishes) {
    Room room;
    loadPuzzle(room,
               "HiddenCube: {MaxTaps: 1, MaxTime: 2, Player: Player, itemnumber: 4, AnimName: Open, "
               "AnimEnd: Open}");
    // Counted from the award, the player is still held at 2 + 1.9 = 3.9 s and must be free by 4 s.
    // The second tap falls in that span and must not play the sound again.
    room.play(R"(
        tap Thing
        until pref:item4 == 4 within 1.1
        wait 2
        tap Thing
        wait 1.9
        expect played:secret == 1
        expect Player:PointGo2.DisableWalking == true
        until Player:PointGo2.DisableWalking == false within 0.1
        until Thing:exists == false within 2.1
    )");
}

TEST(TapSequence, ThePortalLeadsDownIntoSlowTimeAndUpOutOfIt) {
    // The two heights lie on either side of the switch between the trips: from -1.9 the way leads
    // down, from -2 up. The second field completes an "expect" in the script and adds another line
    // to it.
    const std::tuple<const char*, const char*, const char*> trips[] = {
        {"-1.9", "Player:y == -16.55938\nexpect Cam:Inventory.Showing == false", "0.8"},
        {"-2", "Player:y == -0.0285027\nexpect Cam:Camera.enabled == false", "1"}};
    for (const auto& [fromY, arrival, timeScale] : trips) {
        Room room;
        loadPuzzle(room, "CountTaps: {MaxTaps: 1, MaxTime: 2, Player: Player, MainCamera: Cam}",
                   fmt::format("position: [0, {}]", fromY));
        // Starting from 0.9, which is neither result, proves that both trips set the time scale.
        room.play(fmt::format(R"(
            set timescale 0.9
            tap Thing
            until Player:PointGo2.cutanim == 6 within 1.2
            expect {}
            until Thing:exists == false within 2.5
            expect Player:PointGo2.cutanim == 0
            expect timescale == {})",
                              arrival, timeScale));
    }
}

TEST(Statue, GivesWayToSteadyTappingAndOnlyOnce) {
    Room room;
    // The room's own controller for the player has no states, so this one adds PlayerPush, whose
    // running time is read below.
    loadPuzzle(room, "AnimTap: {Player: Player, ObjToActive: Prize, Power: 120}", R"(components: {Animator: {
        controller: {parameters: {Speed: float, Pick: int, Look: int, Leppe: int, CutAnim: int},
                     states: {Idle: {}, PlayerPush: {}}, any: [{to: PlayerPush, when: CutAnim == 8}]}}})");
    room.play(R"(
        tap Thing
        until Thing:AnimTap.once2 == true within 3
        repeat 30                                   # too slowly
            tap gui 100 100
            wait 0.5
        end
        expect Thing:AnimTap.xx < 33
        while Prize:active == false within 4
            wait 0.15
            tap gui 100 100
        end
        expect Thing:y == 1
        wait 1
        tap Thing
    )");
    // Entering a state again would start its normalised time from 0, so a value beyond one and a
    // half rounds shows that the last tap did not restart the push.
    EXPECT_GT(room.get<Animator>("Player").normalisedTime(), 1.5f) << "the push began again";
    room.play("until Player:PointGo2.DisableWalking == false within 0.5");
}

TEST(Collectible, IsTakenByOneTapAndAnnounced) {
    Room room;
    loadPuzzle(room, "ifTouchSetPref: {ItemNumber: 7, Text: Secret no.}");
    // The number is both the end of the preference's key and its value, and it is appended to Text
    // when drawn. The sprite has to go first and the object after it.
    room.play(R"(
        tap Thing
        expect pref:item7 == 7
        wait 1
        tap Thing
        expect Thing:ifTouchSetPref.guiAlpha == 1
        expect Thing:ifTouchSetPref.once == true
        expect drawn contains "Secret no.7"
        until Thing:Sprite.enabled == false within 1.5
        until Thing:exists == false within 2.1
    )");
}

}  // namespace
}  // namespace gloam
