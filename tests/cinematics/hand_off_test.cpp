/*
 * Hands a small room over to one cinematic component at a time and checks what it takes from
 * ordinary play, what it gives back and what it keeps. Cutscene builds the room around the
 * component, a script starts and ends the hand-off, and switched() sums up the state in one
 * string. The table compares that string at two moments, so an unexpected switch fails a row just
 * like a missing one. The smaller tests cover timing, late taps and absent players or cameras.
 */
#include "components/audio/music.h"
#include "core/camera/camera_follow.h"
#include "core/idioms/staging.h"
#include "core/inventory/inventory.h"
#include "core/objects/look_remark.h"
#include "core/pause/pause_menu.h"
#include "core/player/point_go.h"
#include "support/room.h"

namespace gloam {
namespace {

// A room with everything that a hand-off can touch. "Shot", at x = 2, carries the component under test.
class Cutscene : public Room {
public:
    Cutscene(const std::string& kind, const std::string& fields, bool withDialogue = false) {
        writeScene("Next");
        const std::string dialogue = withDialogue ? "Dialogue: {enabled: false, PreventChange: true}," : "";
        // The camera is filled in only if the fields do not name MainCamera themselves. With
        // "MainCamera: null" nothing is added, so the null reaches the component and no key
        // appears twice.
        const std::string camera =
            fields.find("MainCamera:") == fields.npos ? cameraField(kind) + ": Cam," : "";
        // First, Last and Cinema start inactive so that switching them on can be seen. For the
        // same reason cutanim starts at 2: switched() reports "clip" once it is 0.
        load(R"(
            - {name: Cinema, active: false, components: {Camera: {}, CamFade: {}}}
            - {name: Music, components: {MusicRandom: {MinSec: 9, MaxSec: 9}}}
            - {name: First, active: false}
            - {name: Last, active: false}
            - {name: Marker, position: [-3, 0]}
            - {name: Shot, position: [2, 0], components: {BoxCollider: {trigger: true}, )" +
                 dialogue + kind + ": {Player: Player, " + camera + fields + "}}}",
             "components: {PointGo2: {cutanim: 2}}");
    }

    // A word for everything that is not as it was in ordinary play.
    std::string switched() {
        // The words come in the order of the checks below and are compared as one string, so
        // moving a check means reordering the words in the table. An untouched room gives an empty
        // string.
        std::string words;
        const auto note = [&](bool changed, const std::string& word) {
            if (changed) words += (words.empty() ? "" : " ") + word;
        };
        Object& player = object("Player");
        note(get<PointGo2>("Player").DisableWalking, "lock");
        note(!get<Inventory>("Cam").Showing, "bar");
        note(!get<Type>("Cam").ShowText, "remark");
        note(!get<TouchPauseMenu>("Cam").enabled(), "pause");
        note(!get<Camera>("Cam").enabled(), "camera");
        note(get<Camera>("Cinema").live(), "cinema");
        note(!get<CameraFollow>("Cam").enabled() || !get<CameraFollow>("Cam").Following, "follow");
        note(get<Camera>("Cam").size != 5, "zoom");
        note(poseOf(player) != 0, fmt::format("pose{}", poseOf(player)));
        note(get<PointGo2>("Player").cutanim == 0, "clip");
        // The height is printed with its sign and no decimals: -100 gives "y-100". A small
        // remainder such as -0.3 still shows, as "y-0".
        note(player.y() != 0, fmt::format("y{:+.0f}", player.y()));
        note(player.x() == -3, "placed");
        note(player.scale().x < 0, "left");
        note(!get<MusicRandom>("Music").enabled(), "music");
        note(!get<BoxCollider>("Shot").enabled(), "collider");
        note(object("First").active(), "first");
        note(object("Last").active(), "last");
        note(!object("Shot").active(), "gone");
        return words;
    }

private:
    static std::string cameraField(const std::string& kind) {
        // The comparison minds upper and lower case: CinematicControlFull gets MainCam, but
        // CinematicCTRL and CinematicCtrlSimple get MainCamera.
        return kind.starts_with("CinematicControl") || kind.starts_with("Disable") ? "MainCam" : "MainCamera";
    }
};

// Sends the player just past Shot at x = 2. This cue and kTap have no newline at the end, so
// whatever is appended must bring one; the two end signals carry their own.
const std::string kWalkPast = "tap world 2.2 2\nwait 2.5";
const std::string kTap = "tap Shot\nwait 2";
const std::string kEndSignal = "call Player:PointGo2.EndCheck 1\n";
const std::string kLastLine = "set Shot:Dialogue.Finished true\n";

TEST(HandOff, EveryVariantSwitchesItsOwnShareAndGivesItBack) {
    // The prefixes end in a comma so that a row can add fields. A row may also add none, because
    // YAML allows a comma before the closing brace.
    const std::string full = "MusicPlayerObj: Music, ActiveAtFirst: First, ActiveAtEnd: Last, ";
    const std::string plain = "ObjToActive: First, ObjToActivEnd: Last, ";
    const std::string lists = "WaitTime: 2, ObjToActive: [Last], ObjToDeactive: [Marker, First], ";
    // A row follows time: the cue starts the hand-off, taken is the state a second later, end
    // closes it, and givenBack is the state six seconds after that. With HidePlayer, PlayerXEnd -3
    // and FaceChange, "y-100" goes because the player is back at height 0, and "placed left" comes
    // because he stands at x = -3 with a negative x scale. An empty end means that the variant
    // ends by itself: WaitTime 2 is still running after 1 s and over by 7 s.
    const struct {
        std::string kind, fields;
        bool dialogue;
        std::string cue, taken, end, givenBack;
    } cases[] = {
        {"CinematicControlFull", full + "UseMainCam: true", false, "",  //
         "lock pause music first", "set Shot:CinematicControlFull.EndScenebool true", "collider first last"},
        {"CinematicControlFull",
         full + "UseMainCam: true, AnimNumber: 7, DestroyAtEnd: true, LevelToGo: Next", true, "",
         "lock remark pause pose7 music collider first", kLastLine, "music collider first last gone"},
        {"CinematicControlFull",
         full + "UseMainCam: true, StartBy: ComeFromLeft, HideInventory: true, DisableCollider: false", false,
         kWalkPast, "lock bar remark pause follow zoom music first", kEndSignal, "zoom first last"},
        {"CinematicControlFull",
         full + "CinemaCam: Cinema, StartBy: ComeFromRight, HidePlayer: true, PlayerXEnd: -3, "
                "FaceChange: true, DestroyAtEnd: true",
         false, "", "lock remark pause camera cinema follow y-100 music collider first", kEndSignal,
         "placed left collider first last gone"},
        {"CinematicControlFull", full + "CinemaCam: Cinema, AnimNumber: 7, SetAnimNumAtEnd: true", true, "",
         "lock remark pause camera cinema follow music collider first", kLastLine,
         "pose7 collider first last"},
        {"CinematicControlFull", full + "CinemaCam: Cinema, StartBy: Touching, AnimNumber: 7", true, kTap,
         "lock pause camera cinema follow pose7 collider first", kLastLine, "pose7 collider first last"},
        {"CinematicControlFull", full + "UseMainCam: true, StartBy: Touching, HidePlayer: true", false, kTap,
         "lock pause follow zoom y-100 collider first", kEndSignal, "zoom collider first last"},
        {"CinematicControlFull",
         full + "UseMainCam: true, StartBy: ComeFromRight, AnimNumber: 7, SetAnimNumAtEnd: true", true, "",
         "lock remark pause follow zoom music collider first", kLastLine, "zoom pose7 collider first last"},

        {"CinematicControl", plain + "CinemaCam: Cinema, StartBy: ComeFromLeft, AnimNumber: 7", false,
         kWalkPast, "lock bar remark pause camera cinema pose7 collider first", kEndSignal,
         "collider first last"},
        {"CinematicControl", plain + "CinemaCam: Cinema, DestroyAtEnd: true", true, kLastLine + "wait 2",
         "lock bar remark pause camera cinema collider first", kEndSignal, "collider first last gone"},
        {"CinematicControl",
         plain + "UseMainCam: true, StartBy: Touching, AnimNumber: 7, SetAnimNumAtEnd: true", true, kTap,
         "lock bar pause follow zoom pose7 collider first", kLastLine, "zoom pose7 collider first last"},
        {"CinematicControl", plain + "CinemaCam: Cinema, StartBy: Touching", false, kTap,
         "lock bar pause camera cinema collider first", kEndSignal, "collider first last"},
        {"CinematicControl", plain + "UseMainCam: true, StartBy: ComeFromRight, AnimNumber: 7", false, "",
         "lock bar remark pause follow zoom pose7 collider first", kEndSignal, "zoom collider first last"},

        {"CinematicCTRL",
         "ComeFromLeft: true, CinemaObjects: First, PlayerCinema: Marker, ObjToActive: Last, "
         "MusicPlayerObj: Music",
         true, kWalkPast, "lock bar pause camera follow y-100 music first", kLastLine, "placed last gone"},
        {"ControlMainCameraAndPlayer", "speed: 0.1, EndByDialog: true, ObjToActive: Last", true,
         kTap + "\nset Player:PointGo2.MidAnimation true\nwait 2", "lock follow zoom", kLastLine,
         "zoom last"},

        {"CameraEndScene", lists, false, "", "lock bar remark pause", "", "clip last gone"},
        {"CameraEndScene", lists + "DisableWalk: false", true, "wait 6", "bar remark pause", kLastLine,
         "clip last gone"},
        {"CameraSimpleScene", lists + "HidePlayer: true, PlayerXEnd: -3", true, "",
         "lock remark pause camera follow y-100", "call Shot:CameraSimpleScene.EndByEvent",
         "clip placed last gone"},
        {"CinematicCtrlSimple", lists + "CinemaCam: Cinema, HidePlayer: true", false,
         "set Cinema:active true", "lock bar remark pause camera cinema y-3", "", "clip last gone"},
        {"OldCameraEndScene", "WaitTime: 60, CanPassScene: true, CameraToActive: Cinema", false, "",
         "bar pause camera", "key Escape", "cinema clip gone"},
        {"OldCameraEndScene", "EndByDialog: true, Obj2ToActive: Last", true, "key Escape\nwait 3",
         "bar pause camera", kLastLine, "clip last gone"},
        {"DisableEnableForCinemaCamera", "", false, "", "lock bar remark pause", "set Shot:active false",
         "gone"},
    };
    for (const auto& variant : cases) {
        SCOPED_TRACE(variant.kind + ": " + variant.fields);
        Cutscene scene(variant.kind, variant.fields, variant.dialogue);
        // Only a row that waits for the player has an untouched start to check. With an empty cue,
        // as in the ComeFromRight rows, the component may take over at once. A longer cue that
        // merely begins with kTap skips the check.
        if (variant.cue == kWalkPast || variant.cue == kTap) {
            scene.wait(0.2f);
            EXPECT_EQ(scene.switched(), "");
        }
        // Some cues hold a signal that must not end the scene, such as Escape without
        // CanPassScene, or the last line where CinematicControl still waits for EndCheck. The
        // taken state proves that it was ignored.
        scene.play(variant.cue + "\nwait 1");
        EXPECT_EQ(scene.switched(), variant.taken);
        // The scene name matters for the row that combines LevelToGo with UseMainCam: it has to
        // stay in "Test" in spite of its level.
        scene.play(variant.end + "\nwait 6\nexpect scene == \"Test\"");
        EXPECT_EQ(scene.switched(), variant.givenBack);
    }
}

// DisableCollider is false so that Shot can still be tapped. The first tap comes as soon as
// walking is free again, the second 2 s later, and neither may lock the player or bring Cinema
// back.
TEST(HandOff, ATapDuringOrAfterTheClosingNeverTakesOverAgain) {
    for (const char* kind : {"CinematicControlFull", "CinematicControl"}) {
        SCOPED_TRACE(kind);
        Cutscene scene(kind, "CinemaCam: Cinema, StartBy: Touching, DisableCollider: false");
        scene.play(kTap + "\n" + kEndSignal + R"(
            until Player:PointGo2.DisableWalking == false within 1
            tap Shot
            wait 2
            tap Shot
            wait 1
            expect Player:PointGo2.DisableWalking == false
            expect Cam:Camera.enabled == true
            expect Cinema:active == false
        )");
    }
}

// The level is due 1.8 to 2.3 s after the signal, around 1 / 0.5 = 2 s for this fadeSpeed. Shortly
// before, the lock and Cinema are still on, which tells this end apart from a hand-back.
TEST(HandOff, ALevelToGoIsLoadedInSilenceWithoutAHandBack) {
    Cutscene scene("CinematicControlFull", "CinemaCam: Cinema, LevelToGo: Next, fadeSpeed: 0.5");
    scene.play("wait 2\n" + kEndSignal + R"(
        wait 1.8
        expect Player:PointGo2.DisableWalking == true
        expect Cinema:active == true
        until scene == "Next" within 0.5
        expect volume < 0.01
    )");
}

// The signal at 3 s does not free the player, not even 4 s later, while the one at 7 s does so
// within 0.1 s. An early signal is not made up for afterwards.
TEST(HandOff, AFadeThatOutlastsTheEndSignalWaitsForTheNext) {
    Cutscene scene("CinematicControlFull", "CinemaCam: Cinema, fadeSpeed: 0.25");
    scene.play("wait 3\n" + kEndSignal + "wait 4\nexpect Player:PointGo2.DisableWalking == true\n" +
               kEndSignal + "until Player:PointGo2.DisableWalking == false within 0.1");
}

// EndByEvent and WaitTime both fall within the 5 s. A player moved up twice, or moved up without
// having been moved down, would not be at height 0 and would add a y word.
TEST(EndSceneCamera, ShowsThePlayerOnlyIfItHidHimAndOnlyOnce) {
    for (const std::string kind : {"CameraSimpleScene", "CinematicCtrlSimple"}) {
        for (const char* camera : {"MainCamera: Cam", "MainCamera: null"}) {
            SCOPED_TRACE(kind + " " + camera);
            const std::string cinema = kind == "CinematicCtrlSimple" ? "CinemaCam: Cinema, " : "";
            Cutscene scene(kind, cinema + "HidePlayer: true, WaitTime: 0.5, " + camera);
            scene.play("call Shot:" + kind + ".EndByEvent\nwait 5");
            EXPECT_EQ(scene.switched(), "clip gone");
        }
    }
}

// Uses a plain Room because Cutscene would fill in the Player field. HidePlayer then has nobody to
// move, and the scene must still end and give Cam back.
TEST(EndSceneCamera, PlaysWithoutAPlayer) {
    Room room;
    room.load("- {name: Shot, components: {CameraSimpleScene: {MainCamera: Cam, HidePlayer: true}}}");
    room.play(R"(
        expect Cam:Camera.enabled == false
        until Shot:active == false within 4
        expect Cam:Camera.enabled == true
    )");
}

TEST(EndSceneCamera, PlaysWithoutACinemaCameraUnderTheLowPreset) {
    Room room;
    // The preset is stored before the room loads, so that it is already there when the component
    // starts.
    room.preferences.set("Graphic", "Low");
    room.load("- {name: Shot, components: {CinematicCtrlSimple: {MainCamera: Cam, WaitTime: 0.5}}}");
    room.play(R"(
        expect Cam:Camera.enabled == false
        until Shot:active == false within 5
        expect Cam:Camera.enabled == true
    )");
}

// Without EndByDialog the close-up needs no last line: walking comes back 4.9 to 5.1 s after Last
// appears. Cam's y is compared with Shot's own height, 0, without the tolerance that a script can
// add with +-.
TEST(CloseUp, ReturnsFromExactlyTheHeightOfItsObject) {
    Cutscene scene("ControlMainCameraAndPlayer", "speed: 0.1, ObjToActive: Last");
    scene.play(kTap + R"(
        expect Cam:y == 0
        set Player:PointGo2.MidAnimation true
        until Last:active == true within 1
        expect Player:Animator.speed < 0.01
        wait 4.9
        expect Player:Animator.speed == 0.5
        until Player:PointGo2.DisableWalking == false within 0.2
    )");
}

}  // namespace
}  // namespace gloam
