#include "core/inventory/inventory.h"
#include "core/objects/look_remark.h"
#include "core/pause/pause_menu.h"
#include "core/player/point_go.h"
#include "support/room.h"

// Whatever takes the player and the screen must give them back, also when content leaves out what it may.
namespace gloam {
namespace {

// One kind that takes control, set up with only what its rules require of a scene.
struct Taker {
    std::string kind;
    std::string fields;     // of the kind on "Shot": only those that must be set, and how it is started
    std::string cue;        // lines that make it take over
    std::string takes;      // what it has taken then, in the words of HandBackScene::taken
    std::string end;        // lines that let it run to its end
    std::string kept{};     // what it keeps on purpose, in the words of HandBackScene::taken
    std::string shot{};     // more components on "Shot"
    std::string scene{};    // more objects
    std::string carries{};  // the name of an item in the bar, in its first slot
    std::string player{};   // what to add to him, or change
    bool onPlayer = false;  // the kind sits on the player, and not on "Shot"
};

// A room, with "Shot" at x = 2, and what most of the kinds point at: a cinema camera, a marker, a character
// and a few objects to switch.
class HandBackScene : public Room {
public:
    explicit HandBackScene(const Taker& taker) {
        writeScene(leaves(taker) ? taker.kept.substr(4) : "Next");
        const std::string kind = taker.kind + ": {" + taker.fields + "}";
        load(R"(
            - {name: Cinema, active: false, components: {Camera: {}, CamFade: {}}}
            - {name: First, active: false}
            - {name: Marker, position: [-3, 0]}
            - name: Close
              active: false
              components: {Camera: {enabled: false}, CameraEndScene: {Player: Player, MainCamera: Cam, WaitTime: 1}}
            - {name: Other, components: {Animator: {controller: {parameters: {Position: int}}}}}
            - {name: Shot, position: [2, 0], components: {BoxCollider: {trigger: true}, )" +
                 taker.shot + (taker.onPlayer ? "Sprite: {}" : kind) + "}}\n" + taker.scene,
             taker.onPlayer ? "components: {" + kind + "}" + (taker.player.empty() ? "" : ", ") + taker.player
                            : taker.player,
             taker.carries.empty()
                 ? ""
                 : fmt::format("components: {{Inventory: {{item: [{{itemName: {0}, itemDesc: {0}}}]}}}}",
                               taker.carries));
    }

    static bool leaves(const Taker& taker) { return taker.kept.starts_with("for "); }

    // A word for each of the player's controls that is still held, and for a screen that is still dark.
    std::string taken() {
        std::string words;
        const auto note = [&](bool held, const char* word) {
            if (held) words += std::string(words.empty() ? "" : " ") + word;
        };
        note(get<PointGo2>("Player").DisableWalking, "lock");
        note(!get<Inventory>("Cam").Showing || !get<Inventory>("Cam").enabled(), "bar");
        note(!get<Type>("Cam").ShowText || !get<Type>("Cam").enabled(), "remark");
        note(!get<TouchPauseMenu>("Cam").enabled(), "pause");
        note(!get<Camera>("Cam").live(), "camera");
        note(isDark(), "dark");
        return words;
    }

private:
    // Some sheet over the whole screen.
    bool isDark() {
        const DrawList& list = world().drawList();
        return std::ranges::any_of(list.items, [&](const DrawList::Item& item) {
            return item.shape == DrawList::Item::Shape::Quad && item.plane.across.x >= list.size.x &&
                   item.plane.down.y >= list.size.y;
        });
    }
};

const std::string kReach = "tap Shot\nwait 2\nset Player:PointGo2.MidAnimation true";
const std::string kTapShot = kReach + "\nwait 1";
const std::string kEndSignal = "call Player:PointGo2.EndCheck 1";
const std::string kLastLine = "set Shot:Dialogue.Finished true";
const std::string kDialogue = "Dialogue: {enabled: false, PreventChange: true}, ";
const std::string kTexture = ", fadeOutTexture: art/white.svg";
const std::string kReveal = kTexture + ", FadeIn: true";
const std::string kTalk = "Dialogue: {enabled: false, PreventChange: true, Texts: [{TextEng: Hello}]}, ";
const std::string kSprite = "Sprite: {size: [1, 1]}, ";
const std::string kClips =
    "AudioSource: {}, ClipPlayer: {clips: {Open: {length: 1}, StatueMove: {curves: {y: 1}}}}, ";
const std::string kPanel = R"(
            - name: Panel
              active: false
              components: {Password: {PassChecker: Panel, PassIs: "12", Player: Player, MainCam: Cam}})";
const std::string kTapQuickly = "tap Shot\nwait 1.2";  // and wait for the count to close
const std::string kLooked = "ObjectSimple: {}, ";
const std::string kUsed = "Objects: {Need: Card, ChangeAnother: true}, Sprite: {}, ";
const std::string kSelect = "tap gui 676 440\nwait 0.3\n";  // the item in the first slot
const std::string kDoorAndWatch = R"(
            - {name: Door, components: {Open666: {Player: Player}}}
            - {name: Watch, position: [-50, 0], components: {JinCheck: {Player: Player}}})";
const std::string kLamp = R"(
            - {name: Lamp, components: {LampKey: {Player: Player, Darkness: First, LampLight: Marker, wait: true}}})";
const std::string kMusic = R"(
            - {name: Music, components: {MusicRandom: {MinSec: 9, MaxSec: 9}}})";
const std::string kPosed = "Animator: {controller: {parameters: {Position: int}}}, ";
const std::string kExit = "FadeOutGoLevel: {enabled: false, LevelToGo: Next}, ";
const std::string kSlab = "CutSceneObject: {enabled: false}, AudioOnEnable: {enabled: false}, ";
const std::string kFonos = R"(
            - name: Fonos
              components:
                Animator: {controller: {parameters: {Position: int}}}
                ControlFonos1: {once: true}
                CutSceneObject: {}
                Dialogue: {enabled: false, PreventChange: true, Texts: [{TextEng: Open}]})";
const std::string kRig =
    "CinematicCTRL: {enabled: false, Player: Player, PlayerCinema: Marker, MainCamera: Cam, "
    "CinemaObjects: First, LetsStart: true, fadeOutTexture: art/white.svg}, ";
const std::string kFight = R"(
            - name: Fight
              components: {BoxCollider: {}, ObjectSimple: {}, )" +
                           kDialogue + kRig + "AsmodusFight: {}}";
const std::string kKh = R"(
            - {name: Kh, position: [-20, 0], components: {KhMove: {Player: Player}}})";
const std::string kFall = R"(
            - name: Fall
              active: false
              components:
                Camera: {enabled: false}
                CutSceneCamera: {}
                Dialogue: {enabled: false}
                CameraEndScene: {Player: Player, MainCamera: Cam})";
const std::string kShotCamera =
    "OldCameraEndScene: {enabled: false, Player: Player, MainCamera: Cam, EndByDialog: true" + kReveal +
    "}, ";
const std::string kFrame = R"(
            - {name: Frame, components: {ObjectSimple: {}, ifTouchFrameUp: {Player: Player}}})";
const std::string kJin = R"(
            - {name: Jin, position: [-10, 0], components: {JinController: {Player: Player}}})";
const std::string kVase = R"(
            - {name: Vase, components: {IfTouchPlayAnimation: {Player: Player}}})";
const std::string kClock = R"(
            - {name: Clock, components: {AlisterCounter: {enabled: false}}})";
const std::string kPusher =
    "components: {Animator: {controller: {parameters: {CutAnim: int, Position: int}, states: {Idle: {}, "
    "PlayerPush: {}}, any: [{to: PlayerPush, when: CutAnim == 8}]}}}";
const std::string kTalks = R"(
            - {name: Speaker, position: [2, 0], components: {Dialogue: {enabled: false}}}
            - {name: Card, active: false, components: {DestroyByAnimation: {}}}
            - {name: Bomb, components: {Dialogue: {enabled: false}}}
            - {name: News, active: false, components: {Dialogue: {enabled: false}}})";
const std::string kDirector = R"(
            - name: Director
              components:
                Dialogue: {enabled: false}
                ClipPlayer: {clips: {Selectedd: {length: 1}, NofosShootCamera: {length: 1}}})";
// Its clip opens the window after half a second, and closes it a second later.
const std::string kWindow =
    "AudioSource: {}, Animator: {controller: {parameters: {Position: int, Motion: int}, states: {Act: {clip: "
    "{events: [{time: 0.5, call: QteStart}, {time: 1.5, call: QteEnd, with: 7}]}}}}}, ";
const std::string kRun = "ClipPlayer: {clips: {JinRun: {length: 1, loop: true}, JinGetSinaA: {length: 1}}}, ";
const std::string kTorch = "components: {FlashLight: {enabled: false}}";
const std::string kLift = "ClipPlayer: {clips: {ElevatorOpen: {length: 1}, ElevatorClose: {length: 1}}}, ";
// It ends by loading that scene, and keeps everything until then.
std::string leavesFor(const std::string& scene) {
    return "for " + scene;
}
const std::string kLeaves = leavesFor("Next");
const std::string kStair = R"(
            - {name: Stair, tag: leppe, position: [3, -0.5], components: {BoxCollider: {size: [2.2, 1], trigger: true}}})";
const std::string kEnemy = R"(
            - {name: Foe, components: {ClipPlayer: {clips: {Creep: {length: 1}}}}}
            - {name: Rig, active: false, components: {ShakyMove: {ShakyAmount: 1}}}
            - name: Talk
              active: false
              components:
                Camera: {}
                ColorCurves: {}
                Dialogue: {enabled: false}
                CutSceneCamera: {}
                ShakyRotate: {ShakyAmount: 1})";
const std::string kGalu = R"(
            - name: Galu
              position: [-5, 0]
              components: {Dialogue: {enabled: false}, ActiveDialogIfPass: {enabled: false, Player: Player}})";

TEST(HandBack, EveryKindThatTakesControlGivesItBackWithWhatMayBeLeftOutLeftOut) {
    const Taker takers[] = {
        // ---- Cutscene triggers. Player and MainCam are required, and CinemaCam for a cinema camera.
        {"CinematicControlFull", "Player: Player, MainCam: Cam, CinemaCam: Cinema", "wait 1",
         "lock remark pause camera", kEndSignal},
        {"CinematicControlFull", "Player: Player, MainCam: Cam, UseMainCam: true, StartBy: Touching",
         kTapShot, "lock pause", kEndSignal},
        {"CinematicControl", "Player: Player, MainCam: Cam, CinemaCam: Cinema", "wait 1",
         "lock bar remark pause camera", kEndSignal},
        {"CinematicControl", "Player: Player, MainCam: Cam, UseMainCam: true, StartBy: Touching", kTapShot,
         "lock bar pause", kEndSignal},
        // Player, PlayerCinema, MainCamera, CinemaObjects and a Dialogue are required.
        {"CinematicCTRL",
         "Player: Player, PlayerCinema: Marker, MainCamera: Cam, CinemaObjects: First, LetsStart: true" +
             kTexture,
         "", "lock bar pause camera", kLastLine, "", kDialogue},
        {"CinematicCTRL",
         "Player: Player, PlayerCinema: Marker, MainCamera: Cam, CinemaObjects: First, LetsStart: true, "
         "OtherCharacter: Other" +
             kTexture,
         "", "lock bar pause camera", kLastLine + "\nwait 6\nexpect Other:active == true", "", kDialogue},
        // Player and MainCamera are required.
        {"ControlMainCameraAndPlayer", "Player: Player, MainCamera: Cam, speed: 0.1", kTapShot, "lock", ""},

        // ---- End-scene cameras. OldCameraEndScene requires Player.
        {"CameraEndScene", "MainCamera: Cam, WaitTime: 1", "", "bar remark pause", ""},
        {"CameraEndScene", "Player: Player, WaitTime: 1", "", "", ""},
        {"CameraSimpleScene", "MainCamera: Cam, WaitTime: 1, HidePlayer: true", "", "remark pause camera",
         ""},
        {"CinematicCtrlSimple", "MainCamera: Cam, WaitTime: 1", "", "bar remark pause camera", ""},
        {"CameraSimpleScene", "Player: Player, WaitTime: 1, HidePlayer: true", "", "", ""},
        {"CinematicCtrlSimple", "Player: Player, WaitTime: 1, HidePlayer: true", "", "", ""},
        {"OldCameraEndScene", "Player: Player, MainCamera: Cam, WaitTime: 1" + kTexture, "",
         "bar pause camera dark", ""},
        {"OldCameraEndScene", "Player: Player, WaitTime: 1" + kTexture, "", "dark", ""},
        {"DisableEnableForCinemaCamera", "MainCam: Cam", "", "bar remark pause", "set Shot:active false"},
        {"DisableEnableForCinemaCamera", "Player: Player", "", "lock", "set Shot:active false"},

        // ---- Dialogue starters. Player, the Dialogue and, for StartTalking, its animator and its
        // ObjectSimple are required.
        {"ActiveDialogIfPass", "Player: Player, ComeFromLeft: true",
         "set Player:x 3\nset Player:y 0.5\nwait 1", "lock", kLastLine, "", kTalk},
        {"StartTalking", "Player: Player, PlayerOnLeft: true", "tap Shot\nwait 3", "lock", kLastLine, "",
         kTalk + "ObjectSimple: {enabled: false}, Animator: {controller: {parameters: {Position: int}}}, "},

        // ---- Item-use, pick-up and walk-up triggers. Player is required.
        {"IfTouchShow", "Player: Player, ObjToShow: First", kTapShot, "lock",
         "call Shot:IfTouchWalkAndDisable.WalkAndDestroy", "", "IfTouchWalkAndDisable: {Player: Player}, "},
        {"PlayPosAnimIfTouch", "Player: Player, PosNumber: 1", kReach, "lock", "wait 2", "",
         "Animator: {controller: {parameters: {Position: int}, states: {Idle: {}, Turn: {}}, "
         "any: [{to: Turn, when: Position == 1}, {to: Idle, when: Position == 0}]}}, "},
        // The shot that CamToActive switches on gives control back; a scene without one keeps it taken.
        {"ifTouchObject", "Player: Player", kTapShot, "remark pause", "", "remark pause"},
        {"ifTouchFridge", "Player: Player, Cam2: Cam", kTapShot, "dark", "", "", kSprite},
        {"ifTouchLily", "Player: Player, MainCam: Cam, ObjectName: It", kTapShot, "remark", "", "remark",
         kSprite},

        // ---- Locks of their own. DisableWalk requires Player. The other two never give back what they take.
        {"DisableWalk", "Player: Player", "", "lock", "set Shot:DisableWalk.enabled false"},
        {"DisablePauseMenu", "", "", "bar pause", "", "bar pause"},
        {"TypeDisable", "", "", "remark", "", "remark"},
        {"NextLevelIfReach", "Player: Player, LevelToGo: Next", "tap world 2 0\nwait 3", "lock dark", "",
         kLeaves},

        // ---- Mechanics' windows and puzzles. The code panel requires the four references it is given here;
        // of the others below, only the player of CountTaps is required.
        {"PasswordPAnelEnabler", "PassPanelObj: Panel, PassScreen: Panel, Player: Player, MainCam: Cam",
         kTapShot, "lock bar remark pause camera", "call Panel:Password.Back", "", "", kPanel},
        {"PasswordPAnelEnabler", "PassPanelObj: Panel, PassScreen: Panel, Player: Player, MainCam: Cam",
         kTapShot, "lock bar remark pause camera", "set Panel:Password.PassIsOk true", "", "", kPanel},
        {"HiddenCube", "MaxTaps: 1, MaxTime: 2, AnimName: Open", kTapQuickly, "", "", "", kClips},
        {"HiddenCube", "MaxTaps: 1, MaxTime: 2, AnimName: Open, Player: Player", kTapQuickly, "lock", "", "",
         kClips},
        // The lower place keeps the bar hidden and the pause off, and the way back up switches the camera
        // off: both are for what the scene does there.
        {"CountTaps", "MaxTaps: 1, MaxTime: 2, Player: Player", kTapQuickly, "", "", "", kClips},
        {"CountTaps", "MaxTaps: 1, MaxTime: 2, Player: Player, MainCamera: Cam", kTapQuickly, "bar pause", "",
         "bar pause", kClips},
        // The chase keeps the pause off while it runs, and ends in the game-over scene once it catches him.
        // Player is required.
        {"JinWalker", "Player: Player, speed: 1", "", "pause", "", leavesFor("Level01.GameOver"), kRun},

        // ---- The one-scene cameras. Player, CameraToActive, Frame, JinCtrl, Dresser and CamGlassActive are
        // required; CamGlassActive's shot continues the cutscene, and gives control back.
        {"CameraTvEnd", "Player: Player, CameraToActive: Cam, WaitTime: 1" + kReveal, "", "bar camera", "",
         ""},
        {"CameraJin2", "Player: Player, CameraToActive: Cam, WaitTime: 1" + kReveal, "", "bar camera", "",
         ""},
        {"CameraCouchEnd", "Player: Player, CameraToActive: Cam, Frame: Frame, WaitTime: 3.5" + kReveal, "",
         "bar pause", "", "", "", kFrame},
        {"CameraDresserEnd",
         "Player: Player, CameraToActive: Cam, JinCtrl: Jin, Dresser: First, CanPassScene: true" + kReveal,
         "", "camera", "set Shot:CameraDresserEnd.BackBtnBool true", "", "", kJin},
        {"AllahFrameEndScene",
         "Player: Player, CamGlassActive: Close, MainCamera: Cam, WaitTime: 1" + kReveal, "",
         "bar pause camera", "", ""},
        {"AllahFrameEndScene", "Player: Player, CamGlassActive: Close, WaitTime: 1" + kReveal, "", "", "",
         ""},
        {"CameraLilyCard", "Player: Player, MainCamera: Cam, WaitTime: 1" + kReveal, "",
         "bar remark pause camera", "", ""},
        {"CameraLilyCard", "Player: Player, WaitTime: 1" + kReveal, "", "", "", ""},
        {"Camera133End", "MainCamera: Cam, SceneToLoad: Next", "", "bar", "set Shot:Camera.size 0.5", kLeaves,
         "Camera: {}, "},

        // ---- Story scripts that hand over to a shot ("Close"), which gives control back. Their references
        // are required, but for HeadAche's ObjectToActive and ifTouchCup's CamToActive; without that shot
        // ifTouchCup keeps the remark and the pause, as its rules leave their return to the shot.
        {"HeadAche", "Cam2: Close, Player: Player", "set Player:x 3", "lock bar remark pause camera", "", ""},
        {"HeadacheLevel1", "Cam2: Close, ObjectToActive: First, Player: Player, BoolOk: true",
         "set Player:x 3\nwait 1", "lock bar remark pause camera", "", ""},
        {"LeveLcontroller1", "BloodyStone: First, Card: Marker, Cam2: Close",
         "set Player:x 16\nwait 1.5\nset Player:x -2\nwait 1", "lock bar remark pause camera dark", "", ""},
        {"ifTouchMeHurted", "Cam2: Close, ObjectToActive: First, Player: Player", "tap Shot",
         "lock bar remark pause camera", "", ""},
        {"TouchDeadEnemy", "LastDoor: Door, Cam2: Close, JinController: Watch", "tap Shot",
         "lock bar remark pause camera", "", "", "", kDoorAndWatch},
        {"TouchGorzDoor",
         "MainCamera: Cam, Cam2: Close, ObjectToActive: First, GorzUselless: Marker, DoorBroken: Other, "
         "Player: Player",
         kSelect + kTapShot, "lock bar remark pause camera dark", "", "", kLooked, "", "gorz"},
        {"ifTouchCup", "Player: Player, CamToActive: Close", "tap Shot\nwait 2", "lock bar remark pause dark",
         "", ""},
        {"ifTouchCup", "Player: Player", "tap Shot\nwait 2", "remark pause", "", "remark pause"},
        {"IfTouchCouch", "Cam2: Close, Player: Player, LCD: Lamp, MainCamera: Cam",
         "set Player:x 4\n" + kSelect + kTapShot, "lock bar remark pause camera dark", "", "", kLooked, kLamp,
         "GlassJuice"},
        {"ifTouchDresser", "Player: Player, MainCam: Cam, SecondCam: Close, Dresser: First", kTapShot,
         "lock bar remark pause dark", "", ""},
        {"JinController",
         "Cam2: Close, MainCamera: Cam, Player: Player, MusicLevel: Music, FoundKey: true, CupUsed: true", "",
         "lock bar remark pause camera", "", "", "", kMusic},

        // ---- Story scripts that hand back themselves, or leave the scene. Their references are required.
        {"DoorSound", "Player: Player, MainCam: Cam", "", "lock", "wait 7\n" + kLastLine, "", kTalk},
        {"WaitForGate", "Player: Player, Fonos: Fonos, Animer: Shot", "set Fonos:x 3\nset Player:x 3\nwait 5",
         "lock", "set Fonos:Dialogue.Finished true", "", "ClipPlayer: {clips: {OpeningGate: {length: 3}}}, ",
         kFonos},
        {"SinaStandUp", "Player: Player, CinemaObj: Fonos", "set Fonos:Dialogue.Finished true\nwait 1",
         "lock", "", "", "", kFonos},
        {"SinaPowerON", "Player: Player, MagikKey: First",
         "set Player:x 3\nwait 0.2\nset Player:x 0\nwait 0.2\nset Player:x 3\nwait 0.2", "lock bar pause",
         "wait 14", "", "AudioSource: {enabled: false}, "},
        {"RemovePlug", "MainCamera: Cam, Player: Player, ObjToActive: First, speed: 0.1", kReach, "lock", "",
         "", kSprite},
        {"StoneDoor2", "Player: Player, MainCamera: Cam, Dust: First",
         "set Player:x 3.5\nuntil Player:PointGo2.DisableWalking == true within 0.3", "", "", "", kSlab},
        {"Mizkhun", "Player: Player, x1: 1, x2: 3, Wait1: 1, Wait2: 1", "set Player:x 1.5\nwait 0.2", "lock",
         "wait 2\nset Player:x 3.5\nwait 2", "", "ClipPlayer: {}, "},
        {"ChooseWay", "UiChoser: First, Player: Player", "tap Shot\nwait 3", "lock",
         "call Shot:ChooseWay.Continue\nwait 2", ""},
        {"Guard1", "Player: Player, Body: Fonos, Basket: First", "", "lock", kLastLine, "", kTalk + kPosed,
         kFonos},
        {"GoFightWithGalu", "Player: Player", "", "remark dark", "", kLeaves, kExit, "", "DSword"},
        {"StairsToEnd", "Player: Player, CinemaBye: First", "", "remark", "set Player:x -25", kLeaves, kExit,
         "", "FatherKeyy"},
        {"OutOfHome", "Player: Player, ObjToActive: First", "wait 2", "remark dark", "", kLeaves, kExit},

        // ---- Episode three's chains. AsmodusFight arms the rig's cutscene, AxeChecker arms AsmodusFight,
        // the pit scripts and CloseToFall hand over to their shots; all their references are required.
        {"AsmodusFight", "OkForFight: true", "wait 1", "lock bar pause camera", kLastLine, "",
         kLooked + kDialogue + kRig},
        {"AxeChecker", "Player: Player, Blocker: Fight", "", "lock dark",
         "wait 22\nset Fight:Dialogue.Finished true", "",
         "AddItemOnEnable: {enabled: false, ObjectName: axe, cam: Cam}, ", kFight},
        {"GoingIntoPit", "Kh: Kh, Player: Player, MainCamera: Cam, CinemaObj: Close, ObjNeedName: chain",
         kSelect + "tap Shot\nwait 3", "lock bar remark pause", "", "", kLooked, kKh, "chain"},
        {"GoingOutOfPit", "Kh: Kh, Player: Player, MainCamera: Cam, CinemaObj: Close", "tap Shot\nwait 3",
         "lock bar remark pause dark", "", "", kLooked, kKh, "FatherKeyy"},
        {"CloseToFall", "Player: Player, MainCamera: Cam, SecondCam: Fall", "set Player:x 8.5",
         "lock bar remark pause camera", "wait 21\nset Fall:Dialogue.Finished true", "", "", kFall},
        // These keep the walk lock for what the scene plays next, as their rules say: the talk it shows, or
        // the end of the scene. The remark of the home door is left to what the open door leads to.
        {"LookForOthers", "Kh: Kh, Player: Player, CinemaObject: First",
         "set Player:x 3\nset Player:PointGo2.FacingRight true\ntap Shot\nwait 0.2", "lock", "", "lock", "",
         kKh},
        {"AsmodusFirstScene", "Player: Player, Asmodus: Other", "set Player:x 3\nwait 1",
         "lock bar pause camera", "wait 15\n" + kLastLine, "lock", kDialogue + kShotCamera},
        {"AmadoGunStore", "Player: Player, Doors: Shot, wait: First",
         "set Player:x 1\nwait 1\nset Player:x 3\nwait 1", "lock", "wait 31\nset Player:x -108", "lock",
         kTalk + "ClipPlayer: {clips: {AmadoInStore: {length: 1}, GunDoorOpen: {length: 1}, AmadoGetHurt: "
                 "{length: 1}}}, "},
        {"ifTouchHomeDoor", "FoundKey: true, Player: Player, HomeDoorOpen: First", "tap Shot\nwait 1",
         "remark", "", "remark", kLooked},
        // Its rules leave the remark and the pause to the shot of its optional CamToActive.
        {"ifTouchDoorTopLayer", "Player: Player, MainCamera: Cam, ObjNeedName: seal",
         kSelect + "tap Shot\nwait 4", "remark pause", "", "remark pause",
         "Objects: {Need: seal, ChangeAnother: true}, CutSceneObject: {enabled: false}, AudioSource: "
         "{enabled: false}, AnimActiveDeactive: {enabled: false}, ",
         "", "seal"},

        // ---- Episode two's wall frames and episode four's scripts. Their references are required; the
        // catches hand over to their cutscene ("Close"), which gives the walk back too.
        {"ifTouchFrameUp", "Player: Player, Cam: Close, FrameRotActive: First, RevFrame: Marker, ok: true",
         kTapShot, "lock bar remark pause dark", "", "", kLooked},
        {"ifTouchFrameAllah",
         "Player: Player, Cam: Close, FrameRotActive: First, ManFrame: Other, FrameRevActive: Marker",
         kTapShot, "lock bar remark pause dark", "", "", kLooked},
        {"IfTouchDoorElecDown", "Player: Player, Monster: First, ScaryGirl: Fonos",
         "set Player:x 2.6\nwait 1\nset Player:FlashLight.TorchIsOn true", "bar pause",
         "set Fonos:Dialogue.Finished true\nwait 2", "", "", kFonos, "", kTorch},
        {"AlisterDoor", "Player: Player, Elevator: Shot, LevelToGo: Next", "set Player:x 1.9\nwait 1",
         "lock dark", "", kLeaves, kLift},
        {"Elevatorr", "Player: Player, Elevator: Shot, LevelToGo: Next", "set Player:x 1.9\nwait 1",
         "lock dark", "", kLeaves, kLift},
        {"FirstCamera", "Player: Player, Obelisk: Marker, Police1: Other, Cinema: Close, CheckVase: true",
         "set Player:x -3\nset Player:PointGo2.AnimBool true\nwait 0.5", "lock bar remark pause", "", ""},
        {"WeSeeYou", "Player: Player, Guard: Other, Vase: Vase, Cinema: Close, CheckVase: true",
         "set Vase:IfTouchPlayAnimation.EndAnimBool true", "lock bar remark pause", "", "", "", kVase},
        {"GuardFloor2", "Player: Player, Cinema: Close, Timer: Clock, Speed: 5", "wait 1",
         "lock bar remark pause dark", "", "", kPosed, kClock},
        // The torch, coming on in the dark, is what gives the walk back.
        {"Jumper2", "Player: Player, Monster: Fonos",
         "wait 0.5\nset Fonos:Dialogue.Finished true\nwait 0.5\nset Player:FlashLight.TorchIsOn false\nwait "
         "0.5",
         "lock bar pause", "set Player:FlashLight.TorchIsOn true", "lock", "", kFonos, "", kTorch},

        // ---- The rest. Their references are required.
        {"Shooting", "ChangeAbility: true", "tap gui 40 440\nwait 0.5", "lock", "tap gui 40 440", "", "", "",
         "", "", true},
        // The torch holds the walk in the dark for as long as it is off.
        {"FlashLight",
         "UseTorchAbility: true, IsItDark: true, Darkness: First, TorchLight: Marker, TorchDark: Other", "",
         "lock", "tap gui 40 440", "", "", "", "", "", true},
        {"CloseToEnemy",
         "Player: Player, Enemy: Foe, MainCamera: Cam, SecondCam: Talk, SecondCamCtrl: Rig, Blood: First, "
         "AudioObject: Marker, alpha: 0",
         "set Player:x 4", "lock bar remark pause camera", "wait 2\nset Talk:Dialogue.Finished true",
         leavesFor("01.SunChurch"), "", kEnemy, "", "position: [5, 0]"},
        {"StoneDoor", "Player: Player, MainCamera: Cam, Dust: First" + kTexture, "set Player:x 3.5\nwait 0.5",
         "lock dark", "", leavesFor("Episode03-03"), kSlab + "FadeOutAudio: {enabled: false}, "},
        // Its stairs need MainCamera.
        {"PointGo2", "MainCamera: Cam", "tap world 6 0\nuntil Player:Animator.Leppe == 1 within 2",
         "bar remark pause", "wait 3", "", "", kStair, "", "position: [0, -0.5]", true},
        {"AnimTap", "Player: Player, Power: 120", "tap Shot\nuntil Shot:AnimTap.once2 == true within 3",
         "lock", "repeat 40\ntap gui 100 100\nwait 0.1\nend", "", kClips + "Sprite: {}, ", "", "", kPusher},
        {"LastFonosTalkController",
         "Player: Player, Fonos: Speaker, Card: Card, Tablet: First, BombDialogue: Bomb, CameraCard: Marker, "
         "CameraNews: News",
         "", "lock",
         "set Speaker:Dialogue.DialogueNumber 19\nwait 0.2\ncall Card:DestroyByAnimation.Dest 1\nwait 0.2\n"
         "set Bomb:Dialogue.Finished true\nwait 0.2\nset News:Dialogue.Finished true",
         kLeaves, kExit, kTalks},
        // Item uses that leave the return of the remark and the pause to the shot of their optional
        // CamToActive, and a door that leaves the scene.
        {"ifTouchLCD", "MainCamera: Cam, Player: Player, ObjNeedName: Card", kSelect + kTapShot,
         "remark pause", "", "remark pause", kUsed, "", "Card"},
        {"ifTouchLCD", "MainCamera: Cam, Player: Player, ObjNeedName: Card, CamToActive: Close",
         kSelect + kTapShot, "lock bar remark pause dark", "", "", kUsed, "", "Card"},
        {"PickIdCard", "MainCamera: Cam, Player: Player, ObjNeedName: Card", kSelect + kTapShot,
         "remark pause", "", "remark pause", kUsed, "", "Card"},
        {"Open666", "FoundPass: true, Player: Player", "tap Shot", "", "", leavesFor("02.OpeningLastDoor"),
         kSprite, "", "", "position: [4, 0]"},
        // The object it switches on is to give the walk back; without one, nothing does.
        {"ActiveIfPAss", "Player: Player, ComeFromLeft: true, ObjToActive: Close",
         "set Player:x 3\nset Player:y 0.5", "lock bar remark pause", "", ""},
        {"ActiveIfPAss", "Player: Player, ComeFromLeft: true", "set Player:x 3\nset Player:y 0.5", "lock", "",
         "lock"},
        // The help calls these two from its buttons.
        {"Helper", "Player: Player", "call Shot:Helper.DisableWalking", "lock",
         "call Shot:Helper.EnableWalking", ""},
        // A conversation takes the walk of its Person1, if it has one.
        {"Dialogue", "Person1: Player, EnableWalkAtEnd: true, ChangeByTime: true, Texts: [{TextEng: Hi}]",
         "wait 0.5", "lock", "wait 6", ""},
        {"Dialogue", "ChangeByTime: true, Texts: [{TextEng: Hi}]", "wait 0.5", "", "wait 6", ""},
        // These take none of the player's controls: the time of a quick-time window, the pose of a scan or a
        // target, a clip, a guard's collider, or a conversation of their own, whose Person1 is unset.
        {"QTE", "", "wait 2", "", "", "", kWindow},
        {"QteDraging", "", "wait 2", "", "", "", kWindow},
        {"QteDragNew", "", "wait 2", "", "", "", kWindow},
        {"LongTouch", "Player: Player, MainCam: Cam, Scanner: First", "wait 1", "", "", ""},
        {"LongTouchEp4", "Player: Player, MainCam: Cam, Scanner: First", "wait 1", "", "", ""},
        {"ifTouchPlayAnim", "ObjectAnim: Other, Fonos: Other, MainAnimer: Director, btn: Director",
         "tap Shot", "", "", "", kSprite, kDirector},
        {"SwordSceneStarter", "Player: Player, GaluDialog: Galu, DialogAfter: Galu",
         "set Galu:Dialogue.Finished true\nwait 1.2\nset Player:x 2", "", "", "", kLooked + kDialogue, kGalu},
        {"LiliFuckingCode", "FlareObject: First", "tap Shot", "", kLastLine, "", kDialogue},
        {"Gate", "Player: Player, Guard: Other, Guard2: First", "", "", "", "", "ClipPlayer: {}, "},
        {"CutAnimChanger", "Player: Player", "call Shot:CutAnimChanger.CutAnimSetter 3", "", "", ""},
    };
    for (const Taker& taker : takers) {
        SCOPED_TRACE(taker.kind + " {" + taker.fields + "}");
        HandBackScene scene(taker);
        scene.play(taker.cue + "\nwait 0.5");
        EXPECT_EQ(scene.taken(), taker.takes) << "the cue, or how it takes over, is not as it was";
        if (HandBackScene::leaves(taker)) {
            scene.play(taker.end + "\nuntil scene == \"" + taker.kept.substr(4) + "\" within 12");
            continue;
        }
        scene.play(taker.end + "\nwait 8\nexpect scene == \"Test\"");
        EXPECT_EQ(scene.taken(), taker.kept);
    }
}

}  // namespace
}  // namespace gloam
