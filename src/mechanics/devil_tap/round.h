#pragma once

#include "engine/engine.h"

namespace gloam {

// The start button of the devil-tap game. The intro rushes by, and then idles in slow motion until the tap.
class ifTouchStartMiniGame final : public Component {
public:
    Ref<Object> ObjToActive, ObjToDeactive;
    GLOAM_FIELDS(ObjToActive, ObjToDeactive)

    void onCreate() override { start(playIntro()); }
    void onTap() override { start(beginRound()); }

private:
    Routine playIntro();
    Routine beginRound();
};

// On the object tagged "Player": counts the kills, and shows the damage until it ends the round.
class HealthController final : public Component {
public:
    float Health = 0;  // the damage taken; above 100 the round is lost
    int JinKilled = 0, GhostKilled = 0;
    Ref<Object> GameOver;
    Ref<Object> JinMaker;
    Ref<Camera> MainCamera;  // with a MotionBlur and a ShakyMove
    GLOAM_FIELDS(Health, JinKilled, GhostKilled, GameOver, JinMaker, MainCamera)

    void onFrame() override;
};

// Keeps its text mesh at the number of devils killed.
class MiniGameScore final : public Component {
public:
    Ref<Object> HealthObj;
    int Score = 0, Ghost = 0;
    GLOAM_FIELDS(HealthObj, Score, Ghost)

    void onFrame() override;
};

}  // namespace gloam
