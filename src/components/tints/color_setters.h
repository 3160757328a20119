#pragma once

#include "engine/engine.h"

namespace gloam {

// Turns its sprite into a silhouette.
class MakeBlack final : public Component {
public:
    void onStart() override;
};

// Holds its sprite at one colour, whatever else tints it. The alpha stays free.
class MakeColor final : public Component {
public:
    float Red = 0, Green = 0, Blue = 0;  // 0..255
    GLOAM_FIELDS(Red, Green, Blue)

    void onFrame() override;
};

// Makes a television's glow follow a sprite's colour, and switches the set off when that sprite is clear.
class TvChannels final : public Component {
public:
    Ref<Object> TvLight;
    Ref<Object> TvScreen;
    Ref<Object> CameraColor;  // the sprite to follow
    GLOAM_FIELDS(TvLight, TvScreen, CameraColor)

    void onFrame() override;
};

// Fades its sprite in up to a limit, or out without one: the alpha goes on falling below 0.
class opacity final : public Component {
public:
    float wait = 0;  // seconds before it begins
    bool increase = false;
    float speed = 0;  // alpha per second
    float OpacityLimit = 1;
    bool once = true;  // clearing it ends the fade for good
    GLOAM_FIELDS(wait, increase, speed, OpacityLimit, once)

    void onStart() override { start(fade()); }

private:
    Routine fade();
};

}  // namespace gloam
