/*
 * Freezes and silences the game on Escape, draws a menu over it and carries out the chosen button.
 * PauseTheGame and UnPauseTheGame change clock, volume and menu together, while a menu button goes
 * through press, which restores sound and time first and acts after its nudge. isPaused decides
 * whether onGui draws anything. The object must also carry an Inventory, whose back button and
 * skin are used here.
 */
#include "core/pause/pause_menu.h"

#include "core/idioms/graphic_preset.h"
#include "core/idioms/hand_off.h"
#include "core/idioms/press_nudge.h"
#include "core/idioms/virtual_screen.h"
#include "core/inventory/inventory.h"

namespace gloam {

void TouchPauseMenu::onCreate() {
    SoundSource = object().add<AudioSource>();
    // With no stored level the scene keeps the graphics it was set up with.
    if (const auto level = GraphicPreset::stored(preferences())) {
        GraphicPreset::applyResolution(world(), *level);
        GraphicPreset::applyEffects(object(), *level);
    }
}

void TouchPauseMenu::onFrame() {
    if (input().pressed(Key::Escape)) isPaused ? UnPauseTheGame() : PauseTheGame();
}

void TouchPauseMenu::PauseTheGame() {
    // Tiny but not zero: a second of game time now takes 100,000 real ones.
    clock().setScale(0.00001f);
    audio().setMasterVolume(0);
    showMenu(true);
}

void TouchPauseMenu::UnPauseTheGame() {
    clock().setScale(1);
    audio().setMasterVolume(1);
    showMenu(false);
}

void TouchPauseMenu::showMenu(bool on) {
    isPaused = on;
    if (const auto blur = get<Blur>()) blur->setEnabled(on);
    HudLayers(object()).showItemBar(!on);
}

void TouchPauseMenu::onGui(Gui& gui) {
    if (!isPaused) return;
    const Tongue tongue = EnglishForChineseRule(preferences());
    VirtualScreen::use(gui, GuiDepth::kPrompt);
    const Inventory& bar = *get<Inventory>();
    if (gui.button(Inventory::kPauseButton, bar.BackBtn, bar.MySkin)) UnPauseTheGame();
    // Without a tongue just the back button is drawn, so the pause can still be ended.
    if (tongue != Tongue::None) thePauseMenu(gui, tongue);
}

void TouchPauseMenu::thePauseMenu(Gui& gui, Tongue tongue) {
    const bool persian = tongue == Tongue::Persian;
    gui.setSkin(persian ? newSkin : newSkinEng);
    // The slot is an offset from FaseleUp: 100 and 40 put the button at 140. It must refer to a
    // member, because the coroutine that receives it can outlive this call.
    const auto button = [&](int& slot, const std::string& inPersian, const std::string& inEnglish,
                            Action action) {
        const Rect place{FaseleLeft, static_cast<double>(FaseleUp) + slot, TulDokme, ErtefaDokme};
        const bool pressed =
            gui.button(place, displayed(tongue, textIn(tongue, inPersian, inEnglish)), gui.skin().style(""));
        if (pressed) start(press(slot, action));
        return pressed;
    };

    if (button(FaseleDokme1, Dokme1, Dokme1eng, Action::Resume)) return;
    if (persian && button(FaseleDokme2, "خروج و مشاهده راهنما و داستانها", "", Action::Secrets)) return;
    if (button(FaseleDokme3, Dokme3, Dokme3eng, Action::Leave)) return;

    // The Secrets button is drawn in Persian only, so otherwise the graphics button takes its
    // slot.
    int& graphicsSlot = persian ? FaseleDokme4 : FaseleDokme2;
    const auto curves = get<ColorCurves>();
    // Enabled ColorCurves count as high graphics, and the button offers the opposite.
    if (!curves || !curves->enabled()) {
        button(graphicsSlot, Dokme42, Dokme42eng, Action::HighGraphics);
    } else if (!button(graphicsSlot, Dokme41, Dokme41eng, Action::LowGraphics)) {
        // HelpHeight is the y position of the box, not its height.
        gui.box({FaseleLeft, HelpHeight, TulDokme, ErtefaDokme},
                displayed(tongue, textIn(tongue, HelpText, HelpTexteng)), persian ? HelpStyle : HelpStyleeng);
    }
}

Routine TouchPauseMenu::press(int& slot, Action action) {
    audio().setMasterVolume(1);
    if (!SoundSource->playing()) {
        SoundSource->clip = SoundClip;
        SoundSource->play();
    }
    // Time runs again before the nudge is awaited, while isPaused keeps the menu on screen until
    // it is over.
    clock().setScale(1);
    co_await PressNudge(slot, 0.1f);

    if (action == Action::Secrets || action == Action::Leave) {
        // This path skips showMenu(false), so the item bar is brought back here.
        HudLayers(object()).showItemBar(true);
        loadScene(action == Action::Secrets ? "ExtraSerets" : "Attention.2");
        co_return;
    }
    showMenu(false);
    if (action == Action::LowGraphics) GraphicPreset::choose(object(), GraphicPreset::Level::Low);
    if (action == Action::HighGraphics) GraphicPreset::choose(object(), GraphicPreset::Level::High);
}

}  // namespace gloam
