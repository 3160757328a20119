/*
 * Lists the core's component types for a Kinds registry in a single function. The types are
 * template arguments, so the list is fixed when the program is built, and a class that is renamed
 * or removed stops the build here. The function keeps no state and returns nothing; its result is
 * what the add calls leave in the registry it was given.
 */
#include "core/kinds.h"

#include "core/camera/camera_follow.h"
#include "core/camera/camera_tuning.h"
#include "core/camera/close_ups.h"
#include "core/camera/fade_control.h"
#include "core/captions/caption_chains.h"
#include "core/captions/captions.h"
#include "core/captions/typed_subtitles.h"
#include "core/dialogue/dialogue.h"
#include "core/dialogue/dialogue_starters.h"
#include "core/inventory/inventory.h"
#include "core/inventory/item_givers.h"
#include "core/language/language_switches.h"
#include "core/language/language_tables.h"
#include "core/language/paged_text.h"
#include "core/language/persian_fix.h"
#include "core/language/scene_texts.h"
#include "core/objects/look_remark.h"
#include "core/objects/tappable.h"
#include "core/pause/pause_menu.h"
#include "core/player/player_parts.h"
#include "core/player/point_go.h"
#include "core/player/point_go_touch.h"
#include "core/progress/progress.h"
#include "core/triggers/item_use.h"
#include "core/triggers/lamp_key.h"
#include "core/triggers/pick_ups.h"
#include "core/triggers/walk_up_triggers.h"

namespace gloam {

// The header only forward-declares Kinds, so a caller can pass its registry on without including
// the component headers gathered here.
void addCoreKinds(Kinds& kinds) {
    // The add calls take from one to six types here, so a new class can join the line of its area
    // or get a call of its own.
    kinds.add<PointGo2, PointGo2Touch, playSound>();
    kinds.add<PlayerFoot, PlayerFaceSetter, HeadChanger, CutAnimChanger, PlayerRunWalk, GetColorRoom>();
    // Type is a component like the others: the one whose ShowText flag HudLayers::showRemark sets.
    kinds.add<Objects, ObjectSimple, Type>();
    // ItemGiver is not listed, since it only lends its fields and a protected give to the two
    // classes that add items.
    kinds.add<Inventory, AddItemOnEnable, AddItemsAtStart, RemoveLastItemOnEnable, RemoveLatItem>();
    kinds.add<FadeControl, CameraFollow, SimpleCameraFollow, FollowObject>();
    kinds.add<CameraControlOncollision, ControlHeightFollow, ChangeYCamera, CamFollowControl, ZoomInPic>();
    kinds.add<ZoomIfTouch, ZoomIfTouchDresser>();
    kinds.add<TouchPauseMenu>();
    kinds.add<SaveScene, SaveSystem, ClearSave, PlayerPrefsSet, PlayerPrefSetOnEnable>();
    kinds.add<PlayerPrefItemFound, ifGameFinished, HiddenInDvds>();
    // C++ tells upper and lower case apart, so IfLangChange and ifLangGoLevel must be spelled just
    // as their classes are.
    kinds.add<PersianFix, LanguageSet, LanguageController, LanguageActivObj, IfLangChange, ifLangGoLevel>();
    kinds.add<PersianUiText, SampleFa, LanguageUiText, Language3dText, TxtChanger>();
    kinds.add<NewUiText, TextFarsi, Persian3dText>();
    kinds.add<UiTextReader, UiTextReaderEn, LocalizationManager, LocalizationUIText>();
    kinds.add<Dialogue, ActiveDialogIfPass, StartTalking, GoLeveLAfterDialogue>();
    kinds.add<DialogueStopper, PreventDialogueChange>();
    kinds.add<ifTouchObject, ifTouchLCD, PickIdCard, PickObjTouch, ifTouchFridge, ifTouchLily>();
    kinds.add<LampKey, Doors, PlayAnimIfTouch, PlayPosAnimIfTouch, IfTouchPlayAnimation>();
    kinds.add<IfTouchShow, IfTouchWalkAndDisable>();
    kinds.add<TextFadeMonolog, TextFadeSimple, TextTypeAutoFade>();
    kinds.add<TextPrompt, TextStatic, ShowTime, TextTypeClick>();
}

}  // namespace gloam
