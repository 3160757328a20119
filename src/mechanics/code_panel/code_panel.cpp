/*
 * Runs a keypad whose state lives in one holder: keys add to its PassHolder, Enter replaces the
 * entry with a verdict, and the device polls its PassIsOk. The verdict words therefore double as
 * states that the keys must recognise. Opening the panel takes walking, HUD and camera away, and
 * both ways of closing it return them through resumePlay.
 */
#include "mechanics/code_panel/code_panel.h"

#include "core/idioms/hand_off.h"
#include "core/idioms/staging.h"

namespace gloam {
namespace {

constexpr std::string_view kCorrect = "CORRECT";
constexpr std::string_view kIncorrect = "INCORRECT";
constexpr int kLongestEntry = 9;

void resumePlay(const Ref<Object>& player, const Ref<Object>& camera) {
    HandBack(player).walkLockOff();
    HandBack(camera).hudOn().mainCameraOn();
}

void tune(AudioSource& click, float pitch, float volume) {
    click.pitch = pitch;
    click.volume = volume;
}

}  // namespace

void Password::PressBtn() {
    std::string& entry = PassChecker->get<Password>()->PassHolder;
    if (entry == kIncorrect) entry.clear();
    // The length alone would not protect the verdict: CORRECT has seven characters, so two more
    // could be typed after it.
    if (entry != kCorrect && unitCount(entry) < kLongestEntry) {
        entry += ButtonIs;
        tune(*get<AudioSource>(), 0.8f, 1);
    }
    // Tested after the key has been added, so the ninth character already gets the higher, softer
    // click.
    if (unitCount(entry) == kLongestEntry) tune(*get<AudioSource>(), 1.5f, 0.5f);
}

void Password::Enter() {
    Password& holder = *PassChecker->get<Password>();
    // Otherwise the verdict itself would be compared with the code.
    if (holder.PassHolder == kCorrect) return;
    const bool right = holder.PassHolder == holder.PassIs;
    if (right) holder.PassIsOk = true;
    holder.PassHolder = right ? kCorrect : kIncorrect;
    audio().play(right ? "passok" : "error");
}

void Password::Back() {
    resumePlay(Player, MainCam);
    deactivate(PassChecker);
}

void PasswordPAnelEnabler::onTap() {
    if (PanelEnabled) start(openWhenReached());
}

Routine PasswordPAnelEnabler::openWhenReached() {
    once = false;
    co_await until([this] { return once || WalkUpCheck::reached(*Player, object()); }, every(0.05f));
    // Several taps can leave several waits running. The first to open the panel sets once, and the
    // others then end here.
    if (once) co_return;
    TakeOver(Player).walkLockOn();
    TakeOver(MainCam).hudOff().cameraOff();
    activate(PassPanelObj);
    once = true;
}

Routine PasswordPAnelEnabler::closeWhenSolved() {
    co_await until([this] { return once2 || PassScreen->get<Password>()->PassIsOk; }, every(0.5f));
    if (once2) co_return;
    co_await seconds(2);
    deactivate(PassPanelObj);
    activate(ObjToActive);
    resumePlay(Player, MainCam);
    TakeOver(object()).colliderOff();
    once2 = true;
    PanelEnabled = false;
}

}  // namespace gloam
