/*
 * Stages the obelisk scene by polling dialogues and animations and by answering taps. A tap on a
 * target poses the player and starts a clip. The first pick also sets PickFinished on ObeliskUse1,
 * which then offers the choice when the pickup animation is through. Flags keep the polled steps
 * from starting again on later frames.
 */
#include "mechanics/machines/obelisk.h"

#include "core/dialogue/dialogue.h"
#include "core/idioms/hand_off.h"
#include "core/idioms/staging.h"

namespace gloam {

namespace {

constexpr int kPickPose = 4, kAfterPutDownPose = 5, kShootCameraPose = 6, kVanishPose = 444;
constexpr std::string_view kComeOutClip = "Target01";

bool hasPlayedThrough(const Ref<Object>& character, std::string_view stateTag) {
    const Animator& animator = *character->get<Animator>();
    // The time belongs to whatever state is current, so the tag must match as well: 1.3 in another
    // state does not count, nor does 0.9 in the right one.
    return animator.stateHasTag(stateTag) && animator.normalisedTime() > 1;
}

}  // namespace

void ObeliskUse1::onFrame() {
    if (dialogueFinished(Cameraa) && !once) {
        start(PlayerPickUp());
        once = true;
    }
    if (PickFinished && once && !once2 && hasPlayedThrough(Player, "pickup")) {
        get<ClipPlayer>()->play("ChooseToKillObelisk");
        once2 = true;
    }
    if (dialogueFinished(Fonos) && !once3) {
        get<ClipPlayer>()->play("GameOverByTest");
        once3 = true;
    }
}

Routine ObeliskUse1::PlayerPickUp() {
    co_await seconds(1);
    Target0->get<ClipPlayer>()->play(kComeOutClip);
}

void ifTouchPlayAnim::onTap() {
    if (object().name() != "Target0") {
        choose(kShootCameraPose);
        setPose(Fonos, kShootCameraPose);
        MainAnimer->get<ClipPlayer>()->play("NofosShootCamera");
    } else if (!SecondTime && !once3) {
        start(pick());
    } else if (SecondTime && !once2) {
        choose(kVanishPose);
        MainAnimer->get<ClipPlayer>()->play("VanishTargets");
        // Finsih passes the scene on to onFrame, which waits for the putdown animation before
        // starting the last dialogue.
        Finsih = once2 = true;
    }
}

void ifTouchPlayAnim::onFrame() {
    if (!Finsih || once || !hasPlayedThrough(ObjectAnim, "putdown")) return;
    Fonos->get<Animator>()->speed = 1;
    setPose(Fonos, kAfterPutDownPose);
    TakeOver(MainAnimer).dialogueOn();
    once = true;
}

void ifTouchPlayAnim::choose(int playerPose) const {
    btn->get<ClipPlayer>()->play("Selectedd");
    setPose(ObjectAnim, playerPose);
}

Routine ifTouchPlayAnim::pick() {
    choose(kPickPose);
    co_await seconds(0.4f);
    MainAnimer->get<ObeliskUse1>()->PickFinished = true;
    ClipPlayer& clips = *get<ClipPlayer>();
    // Starting at the end with a negative speed runs the clip backwards, so the target returns the
    // way it came out, at one and a half times the pace.
    clips.setNormalisedTime(kComeOutClip, 1);
    clips.setSpeed(kComeOutClip, -1.5f);
    clips.play(kComeOutClip);
    once3 = true;
}

}  // namespace gloam
