#pragma once

#include "engine/engine.h"

// Screens that are only there to be read.
namespace gloam {

// A notice, which moves on after a time, a tap or the back key.
class Attention final : public Component {
public:
    std::string LevelToGo;
    int EndTime = 0;  // in seconds
    float Timer = 0;
    Style MyStyle;  // of the button that covers the screen
    GLOAM_FIELDS(LevelToGo, EndTime, Timer, MyStyle)

    void onFrame() override;
    void onGui(Gui& gui) override;
};

// The studio's caption, in Persian and English games only.
class presentsText final : public Component {
public:
    Style TextSkinEng;
    float xx = 0, yy = 0;
    float yKgsFa = 0;     // how much higher it stands in a Persian game
    float textAlpha = 0;  // keyed by a clip
    GLOAM_FIELDS(TextSkinEng, xx, yy, yKgsFa, textAlpha)

    void onGui(Gui& gui) override;
};

// A picture over the whole screen, beneath all other GUI.
class Logo final : public Component {
public:
    Image yourtexture;
    GLOAM_FIELDS(yourtexture)

    void onGui(Gui& gui) override;
};

// Rolls the credits upwards, and returns to the extras at their end or on the back key.
class Credit final : public Component {
public:
    float CreditExit = 0;  // the y at which the roll ends
    float Speed = 0;
    bool GoBack = true;  // without it they roll for ever
    GLOAM_FIELDS(CreditExit, Speed, GoBack)

    void onFrame() override;
};

// Marks the end of the English credits, and does nothing.
class CreditEndEng final : public Component {};

// Marks the diary's page, and draws nothing.
class LilyDiary final : public Component {};

}  // namespace gloam
