#pragma once

#include "engine/engine.h"

// The scenes with Fonos.
namespace gloam {

// On Fonos: he walks in from the right, and stands once he has arrived.
class ControlFonos1 final : public Component {
public:
    bool once = false;  // he has arrived
    GLOAM_FIELDS(once)

    void onCreate() override;
    void onFrame() override;
};

// A gate that opens when both the player and Fonos are there, after which Fonos talks.
class WaitForGate final : public Component {
public:
    Ref<Object> Player, Fonos;
    Ref<Object> Animer;  // plays the gate's clip
    bool once = true;    // flips with each stage
    bool once2 = true;   // Fonos is still on his way
    GLOAM_FIELDS(Player, Fonos, Animer, once, once2)

    void onCreate() override { start(playScene()); }

private:
    Routine playScene();
    Routine openWhenBothArrive();
};

// His last talk, the card, the bomb and the news, after which walking past him ends the scene. It locks
// walking from the start, and leaves the release to the scene.
class LastFonosTalkController final : public Component {
public:
    Ref<Object> Player, Fonos;
    Ref<Object> Card, Tablet, BombDialogue;
    Ref<Object> CameraCard, CameraNews;
    bool once1 = true;   // false from the card until the end of the news
    bool once2 = false;  // flips with each stage
    GLOAM_FIELDS(Player, Fonos, Card, Tablet, BombDialogue, CameraCard, CameraNews, once1, once2)

    void onCreate() override { start(playScene()); }

private:
    Routine playScene();
    Routine offerCard();
    Routine tellOfTheBomb();
    Routine leaveAfterTheNews();
};

}  // namespace gloam
