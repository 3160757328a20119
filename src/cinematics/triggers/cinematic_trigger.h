#pragma once

#include "core/idioms/fade_overlay.h"

namespace gloam {

// At once; on walking up after a tap; or on being passed from that side.
GLOAM_ENUM(StartWay, JustStart, Touching, ComeFromLeft, ComeFromRight)

// Plays a cutscene once per scene load: waits for its cue, takes over, waits for the own Dialogue or the end
// of the player's clip, and hands back.
class CinematicTrigger : public Component {
public:
    StartWay StartBy = StartWay::JustStart;
    // The main camera shows it, and it ends without a fade. Otherwise CinemaCam does, and it ends in black.
    bool UseMainCam = false;
    bool DestroyAtEnd = false;  // only switches the object off
    bool DisableCollider = true;
    Ref<Object> Player, MainCam, CinemaCam;
    int AnimNumber = 0;            // the player's pose; 0 is none
    bool SetAnimNumAtEnd = false;  // he takes it after the dialogue and not before
    GLOAM_FIELDS(StartBy, UseMainCam, DestroyAtEnd, DisableCollider, Player, MainCam, CinemaCam, AnimNumber,
                 SetAnimNumAtEnd)

    void onStart() override { start(CutsceneHandOff()); }
    void onTap() override { start(takeOverWhenReached()); }

protected:
    static constexpr float kPoll = 0.05f;

    // ---- What the variants differ in

    virtual void takeOver() = 0;
    virtual void takeOverByTap() = 0;
    virtual bool hasPlayedOut() const = 0;
    virtual FadeOverlay& fade() = 0;
    // In place of a hand-back, once the picture starts to darken. True if it does leave.
    virtual bool leaveScene() { return false; }
    virtual void handBack() = 0;
    virtual Routine close();

    // ---- What they are made of

    void holdPlayer();
    void holdPlayerByTap();
    void handCameraBack();
    bool endSignal() const;  // the player's clip has ended within the last second
    Routine untilClear();
    Routine putAway();

private:
    Routine CutsceneHandOff();
    Routine takeOverWhenReached();
    bool isCued() const;
    bool endsInPose() const;
    bool hasEnded() const { return hasPlayedOut() || endsInPose(); }
    void releasePlayer();
    void colliderOff();
    void dialogueOn();

    bool armed = true;
};

}  // namespace gloam
