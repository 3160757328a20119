#pragma once

#include "engine/engine.h"

namespace gloam {

// Stops the player once, with one of two speeches: for a basket that still lies there, or for a filled one.
class Guard1 final : public Component {
public:
    Ref<Object> Player;
    Ref<Object> Body;    // carries the speech for the filled basket
    Ref<Object> Basket;  // destroyed when it is taken
    Ref<Object> BasketFull;
    bool once = false;  // he has stopped the player
    GLOAM_FIELDS(Player, Body, Basket, BasketFull, once)

    void onCreate() override { start(challenge()); }

private:
    Routine challenge();
    void stopPlayer(Ref<Object> speaker);
};

// Patrols until the vase falls, then runs at the player and takes his newest item.
class GuardFloor1 final : public Component {
public:
    Ref<Object> Vase;
    Ref<Object> Player;
    Ref<Object> Cinema;
    float WalkSpeed = 0;
    Ref<Object> Cam;     // optional; carries the Inventory
    bool once = false;   // he has heard the vase
    bool once3 = false;  // his patrol leads right
    bool once4 = false;  // he is running
    GLOAM_FIELDS(Vase, Player, Cinema, WalkSpeed, Cam, once, once3, once4)

    void onCreate() override { start(listenAndChase()); }
    void onFrame() override;

private:
    void patrol();
    Routine listenAndChase();
    void seize();
};

// Runs at the player if the brick goes before the countdown has ended.
class GuardFloor2 final : public Component {
public:
    Ref<Object> Player;
    Ref<Object> Cinema;
    Ref<Object> Timer;  // carries the AlisterCounter
    Ref<Object> Brick;
    float Speed = 0;
    bool once = false;  // he is chasing
    GLOAM_FIELDS(Player, Cinema, Timer, Brick, Speed, once)

    void onCreate() override { start(watchBrick()); }
    void onFrame() override;

private:
    Routine watchBrick();
};

// Freezes the player when the vase falls, and starts one cutscene if the guard still exists, another if not.
class WeSeeYou final : public Component {
public:
    Ref<Object> Guard;
    Ref<Object> Player;
    Ref<Object> Vase;
    Ref<Object> Cinema, Cinema2;
    bool CheckVase = false;  // armed
    bool once = false;       // it has fired
    GLOAM_FIELDS(Guard, Player, Vase, Cinema, Cinema2, CheckVase, once)

    void onCreate() override { start(watchVase()); }

private:
    Routine watchVase();
};

}  // namespace gloam
