/*
 * Registers the front end's component classes with the given Kinds, in one call for each group of
 * related classes. The includes above supply the class definitions, so a new component needs both
 * its header there and its name in one of the lists. Helpers that are not components, such as
 * FrameRateMeter, have no place here.
 */
#include "frontend/kinds.h"

#include "frontend/ads/ad_break.h"
#include "frontend/buttons/back_key.h"
#include "frontend/buttons/button_targets.h"
#include "frontend/buttons/help_zone.h"
#include "frontend/buttons/scene_buttons.h"
#include "frontend/diagnostics/read_outs.h"
#include "frontend/graphics/device_tests.h"
#include "frontend/graphics/presets.h"
#include "frontend/menu/keyboard_pause.h"
#include "frontend/menu/main_menu.h"
#include "frontend/menu/menu_fades.h"
#include "frontend/screenshots/screenshots.h"
#include "frontend/startup/forks.h"
#include "frontend/startup/language_screen.h"
#include "frontend/startup/notices.h"

namespace gloam {

void addFrontendKinds(Kinds& kinds) {
    kinds.add<touchMenu, FadeOut, FadeOutAudioMenu, PauseMenu>();
    kinds.add<FirstSceneCodes, DisableEffects, GraphicToggle, DisableFullScreen>();
    // The base class DeviceTest is not listed. Its fields reach the two classes derived from it
    // through GLOAM_MORE_FIELDS.
    kinds.add<ResolutionChanger, ResolutionChooser, CheckFPS>();
    kinds.add<LangSetter, Language, PlayerPrefsCheck, CheckEp1Dl, IfEngGoDonate>();
    kinds.add<Attention, presentsText, Logo, Credit, CreditEndEng, LilyDiary>();
    kinds.add<EscToExit, EscToScene, SecretCodes, DisableAllSound, ExtraMenu>();
    kinds.add<ButtonGoLevel, Ui3Menu, OpenUrl, BtnFunction, Helper>();
    kinds.add<IfTouchGoScene, ifTouch3dText, TouchToLoad, touchToLevel>();
    kinds.add<VantorShowAd, VantorStarter>();
    kinds.add<ShareScreenshot, NativeScreenshotShare, shot, PngScreenShot>();
    kinds.add<fpsCounter, Resolution, ResolutionUIText>();
}

}  // namespace gloam
