#pragma once

#include "engine/engine.h"

// The taps in the house that open its cutscenes and close-ups.
namespace gloam {

// Sitting down on the couch with the juice, in the dark, starts the couch cutscene.
class IfTouchCouch final : public Component {
public:
    Ref<Object> Cam2;
    Ref<Object> Player;
    Ref<Object> LCD;    // carries the LampKey
    bool once = false;  // he has sat down
    Ref<Object> MainCamera;
    GLOAM_FIELDS(Cam2, Player, LCD, once, MainCamera)

    void onTap() override { start(sitDownWhenReady()); }

private:
    Routine sitDownWhenReady();
    bool isReady() const;
    Routine slideAlong();  // for as long as this object is active
};

// Starts the cup cutscene, again on every tap.
class ifTouchCup final : public Component {
public:
    Ref<Object> Player;
    Ref<Object> CamToActive;  // optional
    std::vector<Ref<Object>> ObjToActive, ObjToDeactive;
    bool SelfDestroy = false;
    bool once = false;  // between the player's clip starting and the objects being switched
    int i = 0, j = 0;   // how many entries of the two lists have been switched
    GLOAM_FIELDS(Player, CamToActive, ObjToActive, ObjToDeactive, SelfDestroy, once, i, j)

    void onTap() override { start(playWhenReached()); }

private:
    Routine playWhenReached();
};

// Opens the close-up of the dresser.
class ifTouchDresser final : public Component {
public:
    Ref<Object> Player;
    Ref<Camera> MainCam;
    Ref<Object> SecondCam, Dresser;
    bool once = true;  // not yet shown
    GLOAM_FIELDS(Player, MainCam, SecondCam, Dresser, once)

    void onTap() override { start(showWhenReached()); }

private:
    Routine showWhenReached();
};

// A picture on the wall that turns round in a close-up, once.
class WallFrame : public Component {
public:
    Ref<Object> Player;
    Ref<Object> Cam;
    Ref<Object> FrameRotActive;  // the frame as it turns
    bool once = true;            // not yet shown
    GLOAM_FIELDS(Player, Cam, FrameRotActive, once)

protected:
    // After the close-up, or during another shot, nothing would give back what a tap takes from the HUD.
    bool takesTaps() const { return once && mainCamera(); }
    Routine untilReached(float within);
    Routine turnInto(Ref<Object> reversed);
};

// The upper frame, which only turns after the couch cutscene.
class ifTouchFrameUp final : public WallFrame {
public:
    Ref<Object> RevFrame;
    bool ok = false;  // set by CameraCouchEnd
    GLOAM_MORE_FIELDS(WallFrame, RevFrame, ok)

    void onTap() override { start(turnWhenReached()); }

private:
    Routine turnWhenReached();
};

// The frame that only turns while the man's portrait shows.
class ifTouchFrameAllah final : public WallFrame {
public:
    Ref<Object> ManFrame, FrameRevActive;
    GLOAM_MORE_FIELDS(WallFrame, ManFrame, FrameRevActive)

    void onTap() override { start(turnWhenReached()); }

private:
    Routine turnWhenReached();
};

}  // namespace gloam
