#pragma once

#include "engine/engine.h"

namespace gloam {

// The letterbox of a shot.
class BlackBar final : public Component {
public:
    Image BlackTex;
    float upBar = 0, downBar = 0;  // in virtual units, of which the first 20 lie off the screen
    GLOAM_FIELDS(BlackTex, upBar, downBar)

    void onGui(Gui& gui) override;
};

// Stands for a movie between two scenes. It shows none, and moves on at once.
class PlayMovie final : public Component {
public:
    std::string LevelToGo;
    std::string MovieName;
    GLOAM_FIELDS(LevelToGo, MovieName)

    void onStart() override { loadScene(LevelToGo); }
    void onFrame() override;
};

struct CameraClassD {
    float XPosition = 0, YPosition = 0, MoveSpeed = 0, targetZoom = 0, ZoomSpeed = 0;
    GLOAM_FIELDS(XPosition, YPosition, MoveSpeed, targetZoom, ZoomSpeed)
};

// Holds its object on a fixed diagonal, as far along it as the first record's MoveSpeed says.
class CameraDialogue final : public Component {
public:
    std::vector<CameraClassD> CinematicD;
    GLOAM_FIELDS(CinematicD)

    void onFrame() override;
};

}  // namespace gloam
