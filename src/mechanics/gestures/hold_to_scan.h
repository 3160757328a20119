#pragma once

#include "engine/engine.h"

namespace gloam {

// An object that gives up its secret when a finger stays on it while the player examines it.
class HoldToScan : public Component {
public:
    Ref<Object> Player;
    Ref<Camera> MainCam;
    Ref<Object> ObjeToActive;
    Ref<Object> Scanner;  // the effect
    bool check = false;   // the press began on this object and has stayed there
    float Second = 0;     // of the hold, counted from 1
    int MaxSecond = 3;
    bool once = false;   // this press has begun a scan
    bool once2 = false;  // the secret is out
    bool Succeful = false;
    std::vector<std::string> ComponentToActive, ComponentToDeactive;  // kinds on this object
    GLOAM_FIELDS(Player, MainCam, ObjeToActive, Scanner, check, Second, MaxSecond, once, once2, Succeful,
                 ComponentToActive, ComponentToDeactive)

    void onTap() override { check = true; }
    void onRelease() override { start(letGo()); }
    void onFrame() override;

protected:
    // `tolerance` is how far the finger may stray along the world's x.
    explicit HoldToScan(float tolerance) : tolerance_(tolerance) {}

    virtual void runScanner(bool on) { Scanner->setActive(on); }
    virtual void reveal();

private:
    void scan();
    void breakOff();
    Routine warmUp();
    Routine countSeconds();
    Routine letGo();

    float tolerance_;
};

// A scan that hums through its object's audio source, if there is one.
class LongTouch final : public HoldToScan {
public:
    LongTouch() : HoldToScan(0.4f) {}

private:
    void runScanner(bool on) override;
};

// A silent scan that is easier to hold.
class LongTouchEp4 final : public HoldToScan {
public:
    LongTouchEp4() : HoldToScan(1) {}

private:
    void reveal() override;
};

}  // namespace gloam
