/*
 * Opens the pause menu by tap or Escape, taps its slots and checks time, volume, preferences,
 * screen size and scene. The tests share loadWithMenu, which puts the slots at known places so
 * that a script can hit them by gui position. Preferences are set before that call because they
 * have to be in force once the room is loaded.
 */
#include "support/room.h"

namespace gloam {
namespace {

// The four slots are at y = 100, 150, 200 and 250.
void loadWithMenu(Room& room) {
    // The sound lasts 2 s so that a click is still playing when the menu is opened again. The two
    // scenes must exist for the slots that lead to them.
    room.writeSound("sounds/click.wav", 2);
    room.writeScene("Attention.2");
    room.writeScene("ExtraSerets");
    room.load("", "", R"(components: {Blur: {enabled: false}, ColorCurves: {}, TouchPauseMenu: {
        FaseleLeft: 100, FaseleUp: 100, FaseleDokme2: 50, FaseleDokme3: 100, FaseleDokme4: 150,
        TulDokme: 200, ErtefaDokme: 40, SoundClip: sounds/click.wav,
        Dokme1eng: Resume, Dokme41eng: Lower, Dokme42eng: Higher, HelpTexteng: Help}})");
}

TEST(PauseMenu, PausesAndResumesByButtonOrKey) {
    for (const char* toggle : {"tap gui 750 440", "key Escape"}) {
        Room room;
        loadWithMenu(room);
        room.play(toggle);
        // Time is slowed to a tiny fraction while paused, not set to 0, so a check for zero would
        // not recognise a pause.
        room.play(R"(
            expect timescale == 0.00001
            expect volume == 0
            expect Cam:Blur.enabled == true
            expect Cam:Inventory.Showing == false
            expect drawn contains "Resume")");
        room.play(toggle);
        room.play("expect timescale == 1\nexpect volume == 1\nexpect Cam:Inventory.Showing == true");

        // With the component disabled, neither the button nor the key may pause the game.
        room.play("set Cam:TouchPauseMenu.enabled false");
        room.play(toggle);
        room.play("expect timescale == 1");
    }
}

TEST(PauseMenu, ResumesWithSoundEvenWhileTheLastClickIsStillRinging) {
    Room room;
    loadWithMenu(room);
    // The menu closes within 0.3 s, so the second round starts while the first click still sounds.
    // FaseleDokme1 is 3 while the tap takes effect and has to return to 0.
    room.play(R"(
        repeat 2
            key Escape
            tap gui 150 120
            expect Cam:TouchPauseMenu.FaseleDokme1 == 3
            until Cam:TouchPauseMenu.isPaused == false within 0.3
            expect Cam:TouchPauseMenu.FaseleDokme1 == 0
            expect volume == 1
        end
    )");
}

TEST(PauseMenu, SwitchesTheGraphicsPreset) {
    Room room;
    room.preferences.set("lang", "ch");
    room.preferences.set("Graphic", "High");
    room.preferences.set("ResW", 900.0f);
    room.preferences.set("ResH", 600.0f);
    loadWithMenu(room);
    // The slot at y 170 toggles the preset and its label offers the other choice, so it reads
    // Higher once the preset is Low. Choosing closes the menu, hence the second Escape. Help shows
    // on the first opening and not on the second.
    room.play(R"(
        expect screen.width == 900
        key Escape
        expect drawn contains "Help"
        tap gui 150 170
        wait 0.3
        expect pref:Graphic == "Low"
        expect pref:fx == "off"
        expect screen.width == 600
        key Escape
        expect drawn contains "Higher"
        expect drawn lacks "Help"
        tap gui 150 170
        wait 0.3
        expect Cam:ColorCurves.enabled == true
        expect screen.width == 900
    )");
}

TEST(PauseMenu, LeadsWhereItsLanguagesLayoutSays) {
    // Under fa the second slot opens a scene, where ch has the graphics switch. Under de the third
    // slot leads nowhere, so the room's own scene, Test, stays.
    for (const auto& [language, y, scene] : {std::tuple{"fa", 170, "ExtraSerets"},
                                             {"fa", 220, "Attention.2"},
                                             {"eng", 220, "Attention.2"},
                                             {"de", 220, "Test"}}) {
        Room room;
        room.preferences.set("lang", language);
        loadWithMenu(room);
        room.play(fmt::format("key Escape\ntap gui 150 {}\nwait 0.3\nexpect scene == \"{}\"", y, scene));
    }
}

}  // namespace
}  // namespace gloam
