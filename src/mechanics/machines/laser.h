#pragma once

#include "engine/engine.h"

namespace gloam {

// The laser machine's panel. Tilting the device moves a line; while that is in the green zone and the beam is
// on, the tilt moves the laser too, which must be brought all the way to the left.
class TransformMachine final : public Component {
public:
    Ref<Object> Laser;
    float speed = 0;  // of the laser at full tilt
    Ref<Object> Line, GreenArea;
    float meghdar1 = 0;    // the tilt divided by this is the line's height
    float Distance = 0;    // half the height of the zone
    Ref<Object> MainAnim;  // the room's animator
    Ref<Object> EndButton, BeamBtn;
    std::string AudioName;  // of success
    bool once = false;      // it has succeeded
    bool once3 = false;     // it has left for the menu
    Ref<Object> LaserBeam, ValueMeter;
    GLOAM_FIELDS(Laser, speed, Line, GreenArea, meghdar1, Distance, MainAnim, EndButton, BeamBtn, AudioName,
                 once, once3, LaserBeam, ValueMeter)
    GLOAM_METHODS(Beaming, BackToRoom, ResetMachine, Exit)

    void onFrame() override;
    void onTap() override { deactivate(LaserBeam); }

    void Beaming() { activate(LaserBeam); }
    void BackToRoom();
    Routine ResetMachine();
    Routine Exit();

private:
    void succeed();
};

// The button that keeps the beam on while it is held, for as long as the energy lasts.
class Beamer final : public Component {
public:
    Ref<Object> Beam;
    Ref<Object> Energy;  // a bar whose y scale is what is left
    float speed = 0;     // drained per second
    Ref<Object> SucessBtn, ResetButton;
    bool once = false;   // it is humming
    bool once2 = false;  // the energy has run out
    GLOAM_FIELDS(Beam, Energy, speed, SucessBtn, ResetButton, once, once2)

    void onTap() override;
    void onDrag() override;
    void onRelease() override;

private:
    float energy() const { return Energy->scale().y; }
    void cutBeam() const;
};

}  // namespace gloam
