#pragma once

#include "engine/engine.h"

namespace gloam {

// Counts whole seconds of game time down on its object's UI text, and ticks once a second from its creation.
class Countdown : public Component {
public:
    bool StartTimer = false;  // for the scene or a clip to set
    bool once = true;         // the end is not fixed yet
    double endTime = 0;
    std::string TimeShow;
    GLOAM_FIELDS(StartTimer, once, endTime, TimeShow)

    void onCreate() override { start(tickForever()); }
    void onFrame() override;

private:
    virtual int length() const = 0;
    // In every frame from the start of the last second, which already reads 0.
    virtual void atZero() {}
    virtual std::string reading(int secondsLeft) const = 0;
    virtual void tick() = 0;

    Routine tickForever();
};

// Starts a cutscene when its time is up: at once if the guard is about, or else when the player is free.
class AlisterCounter final : public Countdown {
public:
    Ref<Object> Player;
    bool TimeFinished = false;
    int TimeLeft = 0;  // the length, which does not change
    Ref<Object> Cinema2;
    Ref<Object> Guard;
    std::string AudioName;
    GLOAM_MORE_FIELDS(Countdown, Player, TimeFinished, TimeLeft, Cinema2, Guard, AudioName)

    void onFrame() override;

private:
    int length() const override { return TimeLeft; }
    void atZero() override;
    std::string reading(int secondsLeft) const override { return std::to_string(secondsLeft); }
    void tick() override;
    bool guardIsAbout() const { return Guard && Guard->active(); }
};

// Nine seconds, and then the order to drink.
class DrinkCounter final : public Countdown {
public:
    Ref<Object> Cinema;
    std::string AudioName, AudioName2;  // the tick before and after the end
    bool Finished = false;
    GLOAM_MORE_FIELDS(Countdown, Cinema, AudioName, AudioName2, Finished)

private:
    int length() const override { return 9; }
    void atZero() override;
    std::string reading(int secondsLeft) const override;
    void tick() override { audio().play(Finished ? AudioName2 : AudioName); }
};

// A minute on a bomb's display, whose seconds have no leading zero. Nothing happens at the end.
class BombCounter final : public Countdown {
private:
    int length() const override { return 60; }
    std::string reading(int secondsLeft) const override { return fmt::format("04:{}", secondsLeft); }
    void tick() override { get<AudioSource>()->play(); }
};

}  // namespace gloam
