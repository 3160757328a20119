/*
 * Plays one staged scene in a single routine: it waits for the cue, swaps the real characters for
 * the rig, waits for the dialogue, swaps back under black and then lightens. The overlay is
 * stepped in onGui(), and only from the take-over on, so the routine's waits for black and for
 * clear depend on both.
 */
#include "cinematics/triggers/rig_cutscene.h"

#include "cinematics/hand_off.h"
#include "core/dialogue/dialogue.h"
#include "core/idioms/staging.h"

namespace gloam {
namespace {

void putAt(Object& object, const Object& marker) {
    // Keeps the object's own z: a camera at z -10 sent to a marker at (12, 3, 0) lands at (12, 3,
    // -10).
    object.setPosition({marker.x(), marker.y(), object.position().z});
}

}  // namespace

Routine CinematicCTRL::play() {
    constexpr float kArmedPoll = 0.02f, kPoll = 0.01f;
    co_await until([this] { return LetsStart || hasPassed(*Player, object(), ComeFromLeft); },
                   every(kArmedPoll));
    takeOver();
    co_await seconds(kArmedPoll);

    co_await until([this] { return dialogueFinished(object()); }, every(kPoll));
    overlay.darken();
    co_await seconds(kPoll);
    co_await until([this] { return overlay.isBlack(); }, every(kPoll));
    // Needs full black, since the characters and the camera jump here.
    handBack();
    co_await seconds(kPoll);

    co_await seconds(1);
    overlay.lighten();
    co_await until([this] { return overlay.isClear(); }, every(kPoll));
    object().setActive(false);
}

void CinematicCTRL::takeOver() {
    // The overlay has stood at alpha 1 until now, so the staged scene opens from black.
    GuiShow = true;
    musicOff(MusicPlayerObj);
    setPose(object(), AnimPosNumber);
    TakeOver(MainCamera).itemBarHidden().pauseOff().followOff().cameraOff();
    TakeOver(Player).walkLockOn().hidePlayer();
    if (OtherCharacter) TakeOver(OtherCharacter).hidePlayer();
    CinemaObjects->setActive(true);
}

void CinematicCTRL::handBack() {
    musicOn(MusicPlayerObj);
    HandBack(Player).walkLockOff();
    HandBack(MainCamera).hudOn().followOn();
    // The camera jumps to the player's marker as well, so that following resumes where he is.
    putAt(*MainCamera, *PlayerCinema);
    putAt(*Player, *PlayerCinema);
    if (OtherCharacter) {
        // Without a marker of his own he is left where he was hidden, out of sight, and the step goes on.
        if (OtherCinema) putAt(*OtherCharacter, *OtherCinema);
        OtherCharacter->setActive(true);
    }
    deactivate(CinemaObjects);
    activate(ObjToActive);
    deactivate(ObjToDeactive);
    HandBack(MainCamera).mainCameraOn();
}

void CinematicCTRL::onGui(Gui& gui) {
    if (GuiShow) overlay.step(gui, frameTime(), fadeOutTexture);
}

}  // namespace gloam
