#pragma once

#include "engine/engine.h"

// What the player meets between one place and the next.
namespace gloam {

// A fork, where two buttons let the player go underground or carry on.
class ChooseWay final : public Component {
public:
    bool once = false;     // chosen
    bool once2 = false;    // asked
    Ref<Object> UiChoser;  // holds the buttons
    Ref<Object> Player;
    GLOAM_FIELDS(once, once2, UiChoser, Player)
    GLOAM_METHODS(UnderGround, Continue)

    void onTap() override { start(askWhenReached()); }

    Routine UnderGround();  // by the FadeOutGoLevel beside it
    Routine Continue();

private:
    Routine askWhenReached();
};

// A character who holds the player up twice, at `x1` and at `x2`, each time with a clip and a sound.
class Mizkhun final : public Component {
public:
    Ref<Object> Player;
    float x1 = 0, x2 = 0;
    std::string AnimName1, AnimName2;
    int Wait1 = 0, Wait2 = 0;  // seconds
    std::string AudioName1, AudioName2;
    bool once = false;  // between the two
    GLOAM_FIELDS(Player, x1, x2, AnimName1, AnimName2, Wait1, Wait2, AudioName1, AudioName2, once)

    void onCreate() override { start(waylay()); }

private:
    Routine waylay();
    Routine holdPlayer(std::string cue, std::string clip, int duration);
};

// One wind to its left and another to its right. Neither blows until the player has been on the left.
class WindDesert final : public Component {
public:
    Ref<Object> Player;
    bool once2 = false;  // the left one blows
    GLOAM_FIELDS(Player, once2)

    void onCreate() override { start(blow()); }

private:
    Routine blow();
};

// Does nothing, but scenes may carry it.
class AmadoEscape final : public Component {};

}  // namespace gloam
