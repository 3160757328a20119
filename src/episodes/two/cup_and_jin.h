#pragma once

#include "engine/engine.h"

// The cup cutscene, and the Jin whom it calls up.
namespace gloam {

// The camera of the cup cutscene. The player's clip chooses the shot, through his AnimPos.
class CameraCupController final : public Component {
public:
    Ref<Object> Player;
    int WhichOne = 0;  // the shot
    float CamSpeed = 0.3f;
    std::vector<Ref<Object>> target;  // for each shot; one without keeps the last destination
    float Height = 0;
    Ref<Object> CupActive;
    std::string AudioName;
    Ref<Object> Sar;  // fades away in the second shot
    Vec3 delta{0}, destination{0};
    bool once = false;  // the shaking has begun
    GLOAM_FIELDS(Player, WhichOne, CamSpeed, target, Height, CupActive, AudioName, Sar, delta, destination,
                 once)

    void onFrame() override;

private:
    void aim();
    void playShot();
};

// The cup, which breaks a glass as it slides past. Its coming into being tells the Jin's gate so.
class CupGlassBreake final : public Component {
public:
    float PointX = 0;
    Ref<Object> BrokenGlass, BrokenGlassSound, RedEye;
    Ref<Object> JinCtrl;
    GLOAM_FIELDS(PointX, BrokenGlass, BrokenGlassSound, RedEye, JinCtrl)

    void onCreate() override;
    void onFrame() override;
};

// Starts the Jin's cutscene when the player is to its left, after both the dresser and the cup.
class JinController final : public Component {
public:
    Ref<Object> Cam2;
    Ref<Camera> MainCamera;
    Ref<Object> Player;
    Ref<Object> MusicLevel;  // carries the scene's MusicRandom
    bool FoundKey = false;   // set by CameraDresserEnd
    bool CupUsed = false;    // set by CupGlassBreake
    bool once = false;       // it has started
    GLOAM_FIELDS(Cam2, MainCamera, Player, MusicLevel, FoundKey, CupUsed, once)

    void onCreate() override { start(appearWhenPassed()); }

private:
    Routine appearWhenPassed();
};

}  // namespace gloam
