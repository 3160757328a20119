#pragma once

#include "engine/engine.h"

// How cutscenes, close-ups, puzzles and story scripts borrow the player and the screen, and give them back.
// Each does only some of these writes, and says which as a chain on the object they act on:
//
//     TakeOver(Player).walkLockOn().pose(7);
//     TakeOver(MainCam).itemBarHidden().pauseOff().cameraOff();
//
// A camera that has been switched off is no longer mainCamera(), so keep it in a variable first.
namespace gloam {

// How far a hidden player is moved down.
inline constexpr float kHidingDepth = 100;

class TakeOver {
public:
    explicit TakeOver(Ref<Object> target) : target_(std::move(target)) {}

    // On the player
    TakeOver& walkLockOn();
    TakeOver& pose(int number);
    TakeOver& clip(int number);  // PointGo2.cutanim
    TakeOver& hidePlayer(float depth = kHidingDepth);

    // On the main camera
    TakeOver& itemBarHidden();
    TakeOver& remarkHidden();
    TakeOver& pauseOff();
    TakeOver& hudOff() { return itemBarHidden().remarkHidden().pauseOff(); }
    TakeOver& cameraOff();
    TakeOver& cameraSwap(const Ref<Object>& cinemaCamera);
    TakeOver& followOff();  // if it follows at all
    TakeOver& zoomIn();     // which nothing undoes

    // On the script's own object
    TakeOver& colliderOff();  // if it has one
    TakeOver& dialogueOn();

private:
    Ref<Object> target_;
};

class HandBack {
public:
    explicit HandBack(Ref<Object> target) : target_(std::move(target)) {}

    // On the player
    HandBack& walkLockOff();
    HandBack& poseReset(int number = 0);
    HandBack& clipReset();
    HandBack& showPlayer(float depth = kHidingDepth);
    HandBack& placePlayer(float x);  // 0 leaves him where he is

    // On the main camera
    HandBack& itemBarShown();
    HandBack& remarkShown();
    HandBack& pauseOn();
    HandBack& hudOn() { return itemBarShown().remarkShown().pauseOn(); }
    HandBack& mainCameraOn();
    HandBack& followOn();  // if it follows at all

private:
    Ref<Object> target_;
};

// The three layers that the main camera draws over the scene.
class HudLayers {
public:
    explicit HudLayers(Ref<Object> camera) : camera_(std::move(camera)) {}

    void showItemBar(bool on) const;
    void showRemark(bool on) const;
    void allowPause(bool on) const;

    // These switch the whole component, where the ones above only set its flag.
    void runItemBar(bool on) const;
    void runRemarks(bool on) const;

    bool paused() const;

private:
    Ref<Object> camera_;
};

}  // namespace gloam
