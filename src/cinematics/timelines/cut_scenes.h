#pragma once

#include "cinematics/timelines/timeline.h"

// Speeds are per second. Targets keep the object's z unless they say otherwise.
namespace gloam {

struct animClass : TickSpan {
    std::string AnimName;  // an animator state
    float SpeedAnim = 0;
    float XPosition = 0, YPosition = 0, MoveSpeed = 0;
    float XScale = 0, YScale = 0, ScaleSpeed = 0;
    float Alpha = 0, AlphaSpeed = 0;
    GLOAM_MORE_FIELDS(TickSpan, AnimName, SpeedAnim, XPosition, YPosition, MoveSpeed, XScale, YScale,
                      ScaleSpeed, Alpha, AlphaSpeed)
};

// Moves, scales and fades a character, and plays an animator state with each record.
class CutSceneAnim final : public CutSceneTimeline {
public:
    std::vector<animClass> Cinematic;
    bool Move = false, Scale = false, Colors = false;  // which of the three motions run
    GLOAM_MORE_FIELDS(CutSceneTimeline, Cinematic, Move, Scale, Colors)

    void onFrame() override;

private:
    void apply(const animClass& record);

    Vec3 targetPosition{0}, targetScale{0};
    float targetAlpha = 0;
    float moveStep = 0, scaleStep = 0, alphaStep = 0;
    bool stopped = false;  // has next to no way left to go to the right
};

struct objectClass : TickSpan {
    float XPosition = 0, YPosition = 0;
    float XScale = 0, YScale = 0;  // always applied, so leaving them out shrinks the object to nothing
    float MoveSpeed = 0;           // of the scale too
    GLOAM_MORE_FIELDS(TickSpan, XPosition, YPosition, XScale, YScale, MoveSpeed)
};

// Moves and scales a prop. Its z scale goes to 0.
class CutSceneObject final : public CutSceneTimeline {
public:
    std::vector<objectClass> Cinematic;
    GLOAM_MORE_FIELDS(CutSceneTimeline, Cinematic)

    void onFrame() override;

private:
    Vec3 targetPosition{0}, targetScale{0};
    float step = 0;
};

struct AudioClass : TickSpan {
    std::string SoundName;
    float SoundVolume = 0;
    float FadeTime = 0;  // in seconds
    bool Stop = false;   // fades it out at EndTime
    GLOAM_MORE_FIELDS(TickSpan, SoundName, SoundVolume, FadeTime, Stop)
};

// Starts and stops cues. It is deaf for a second after each, so keep them at least three ticks apart.
class CutSceneAudio final : public CutSceneTimeline {
public:
    std::vector<AudioClass> Cinematic;
    GLOAM_MORE_FIELDS(CutSceneTimeline, Cinematic)

    void onFrame() override;

private:
    Routine lockForASecond();
};

struct CameraClass : TickSpan {
    float XPosition = 0, YPosition = 0, MoveSpeed = 0;
    float targetZoom = 0, ZoomSpeed = 0;
    bool follow = false;  // hands the camera to its CameraFollow, with YPosition as the height
    GLOAM_MORE_FIELDS(TickSpan, XPosition, YPosition, MoveSpeed, targetZoom, ZoomSpeed, follow)
};

// Moves and zooms a camera, and switches its following on and off.
class CutSceneCamera final : public CutSceneTimeline {
public:
    std::vector<CameraClass> Cinematic;
    GLOAM_MORE_FIELDS(CutSceneTimeline, Cinematic)

    void onFrame() override;

private:
    void apply(const CameraClass& record);

    Vec3 targetPosition{0};
    float targetSize = 0;
    float moveStep = 0, zoomSpeed = 0;
};

}  // namespace gloam
