/*
 * Draws either the three main buttons or the exit dialog, and turns a press into a change of
 * scene. A main button starts a routine that plays its sound, waits out the nudge and ends in
 * confirm(), which sets goFade and dokme. onFrame() then enables the FadeOut on the same object,
 * and calls leave() once that reports faded. showexit and ExitDisable together decide which of the
 * two screens onGui() draws, while once keeps a second press from starting another routine.
 */
#include "frontend/menu/main_menu.h"

#include "components/audio/music.h"
#include "core/idioms/press_nudge.h"
#include "core/idioms/virtual_screen.h"
#include "frontend/idioms/navigation.h"
#include "frontend/menu/menu_fades.h"

namespace gloam {
namespace {

constexpr int kMenuDepth = -400;
constexpr std::string_view kOpeningScene = "01.01.Scene";

}  // namespace

void touchMenu::onCreate() {
    if (!LanguagePreference::exists(preferences())) {
        LanguagePreference::setAndSave(preferences(), Tongue::Persian);
    }
    once = true;
    SoundSource = object().add<AudioSource>();
    SoundSourceStart = object().add<AudioSource>();
    // Read once, for drawing alone: continueGame() and leave() look for the saved scene again.
    CanResume = savedScene(world()).has_value();
}

void touchMenu::onFrame() {
    FadeOut& fade = *get<FadeOut>();
    if (goFade) fade.setEnabled(true);
    if (backKeyPressed(*this)) ExitTheGame();
    // Skipped only when the dialog is asked for while a choice is on its way. The dialog is not
    // drawn then, so the blur and the extra buttons stay as they were.
    if (!showexit || !ExitDisable) {
        if (const auto camera = mainCamera()) (showexit ? enable : disable)(camera->get<Blur>());
        showExtraButtons(!showexit);
    }
    if (fade.faded) leave();
}

void touchMenu::onGui(Gui& gui) {
    VirtualScreen::use(gui, kMenuDepth);
    gui.setSkin(newSkin);
    const Tongue tongue = EnglishForChineseRule(preferences());
    if (tongue == Tongue::None) return;
    const bool persian = tongue == Tongue::Persian;
    dialogShows() ? exitGui(gui, persian) : theFirstMenu(gui, persian);
}

void touchMenu::DisableMusic() {
    if (const auto music = world().find("MenuMusicManager")) music->get<MusicManager>()->DeleteBul = true;
}

void touchMenu::ExitTheGame() {
    if (!ExitDisable) audio().play("btn");
    showexit = !showexit;
}

void touchMenu::HideShowExtraBtnsEn() {
    HideExtraBtns = !HideExtraBtns;
    showExtraButtons(!HideExtraBtns);
}

// Touches just the set of the language in use, where anything but Persian counts as English. Empty
// references are skipped.
void touchMenu::showExtraButtons(bool on) const {
    const bool persian = PersianOrEnglishRule(preferences()) == Tongue::Persian;
    for (const Ref<Object>& button : persian ? std::array{Extrabtns1, Extrabtns3, Extrabtns4}
                                             : std::array{ExtrabtnsEn1, ExtrabtnsEn3, ExtrabtnsEn4}) {
        if (button) button->setActive(on);
    }
}

void touchMenu::leave() {
    if (dokme == kExtra) {
        loadScene(kExtraMenuScene);
    } else if (dokme == kContinue || dokme == kNewGame) {
        DisableMusic();
        const auto saved = savedScene(world());
        // If the saved scene has gone by now, continuing opens the first scene, like a new game.
        loadScene(dokme == kContinue && saved ? *saved : kOpeningScene);
    }
}

// ---- The main buttons

void touchMenu::theFirstMenu(Gui& gui, bool persian) {
    const auto chosen = [&](int slot, Image inPersian, Image inEnglish) {
        // The slot is added to FaseleUp: with FaseleUp 200 and a slot of 150, the button's top is
        // at 350.
        const Rect place{persian ? FaseleLeft : FaseleLeftEng, static_cast<double>(FaseleUp) + slot, TulDokme,
                         ErtefaDokme};
        // The button stands before once in the test, so it is still drawn after a choice; only its
        // presses stop counting.
        return gui.button(place, persian ? inPersian : inEnglish, Style()) && once;
    };

    if (!CanResume) {
        // The result is dropped: the disabled picture is drawn, and pressing it starts nothing.
        chosen(FaseleDokme1, BtnTex1disbl, BtnTex1disbleng);
    } else if (chosen(FaseleDokme1, BtnTex1, BtnTex1eng)) {
        start(continueGame());
    }
    if (chosen(FaseleDokme2, BtnTex2, BtnTex2eng)) start(newGame({persian ? 0.0f : -2.0f, -2.58f, 0}));
    if (chosen(FaseleDokme3, BtnTex3, BtnTex3eng)) start(extras({persian ? 0.1f : -2.0f, -2.85f, 0}));
}

Routine touchMenu::continueGame() {
    if (beginChoice()) click();
    // click() has to come first, as it sets the clip whose length is read here.
    co_await PressNudge(FaseleDokme1, SoundSource->clipLength());
    // Asked again after the wait. With nothing saved any more, the press becomes a new game, with
    // a click and a nudge for the second button.
    if (savedScene(world())) co_return confirm(kContinue);

    click();
    co_await PressNudge(FaseleDokme2, SoundSource->clipLength());
    confirm(kNewGame);
}

Routine touchMenu::newGame(Vec3 effectPlace) {
    if (beginChoice()) {
        if (EffectPrefab) spawn(EffectPrefab, effectPlace);
        SoundSourceStart->clip = SoundStart;
        SoundSourceStart->play();
    }
    // The start sound plays on SoundSourceStart, so the clip length of SoundSource would not fit;
    // a fixed 1 stands in its place.
    co_await PressNudge(FaseleDokme2, 1);
    confirm(kNewGame);
}

Routine touchMenu::extras(Vec3 effectPlace) {
    if (beginChoice()) {
        if (EffectPrefab) spawn(EffectPrefab, effectPlace);
        click();
    }
    co_await PressNudge(FaseleDokme3, SoundSource->clipLength());
    confirm(kExtra);
}

// False while an earlier click still sounds: the choice then counts, but without sound or effect.
bool touchMenu::beginChoice() {
    once = false;
    if (SoundSource->playing()) return false;
    ExitDisable = true;
    return true;
}

// Sets both in one call, because FadeOut reads dokme to choose its speed as soon as it sees
// goFade.
void touchMenu::confirm(float choice) {
    goFade = true;
    dokme = choice;
}

// ---- The exit dialog

void touchMenu::exitGui(Gui& gui, bool persian) {
    const Tongue tongue = persian ? Tongue::Persian : Tongue::English;
    // The top must be a reference to a field: answer() holds it across its wait, and a local would
    // be gone when the routine resumes.
    const auto button = [&](float left, float& top, const char* caption, const char* style, Answer given) {
        const Rect place{left, top, TulDokme, ErtefaDokme};
        if (gui.button(place, displayed(tongue, caption), gui.skin().style(style))) start(answer(top, given));
    };

    if (persian) {
        gui.label(VirtualScreen::kWhole, displayed(tongue, "آیا میخواهید از بازی خارج شوید؟"),
                  gui.skin().style("exit"));
        button(yesx, yesy, "بله", "", Answer::Yes);
        button(nox, noy, "خیر", "", Answer::No);
        button(ratex, RateHeight, "صفحه تصاویر بازی", "rate", Answer::PhotoPage);
        button(ratex, SocialHeight, "کانال ویدیوی بازی", "rate", Answer::VideoChannel);
    } else {
        gui.label(VirtualScreen::kWhole, "Do you really want to exit?", gui.skin().style("exitEng"));
        button(yesx, yesy, "Yes", "rateEng", Answer::Yes);
        button(nox, noy, "No", "rateEng", Answer::No);
    }
}

Routine touchMenu::answer(float& buttonY, Answer given) {
    click();
    co_await PressNudge(buttonY, SoundSource->clipLength());
    switch (given) {
        case Answer::Yes: world().quit(); break;
        case Answer::No: showexit = false; break;
        case Answer::PhotoPage: openLink(*this, world().pack().setting("photoPage")); break;
        case Answer::VideoChannel: openLink(*this, world().pack().setting("videoChannel")); break;
    }
}

void touchMenu::click() const {
    if (SoundSource->playing()) return;
    SoundSource->clip = SoundClip;
    SoundSource->play();
}

}  // namespace gloam
