#pragma once

#include "engine/engine.h"

namespace gloam {

// Turns a camera with the device: by its gyroscope or, in tilt mode, by leaning it sideways.
class RotateCameraBySensor final : public Component {
public:
    bool acc = false;       // tilt mode
    float AccSpeed = 2;     // degrees per second at full tilt
    float YyDif = 0;        // the pitch in tilt mode
    Ref<Object> SliderObj;  // optional; shown in tilt mode, where it gives the pitch instead
    GLOAM_FIELDS(acc, AccSpeed, YyDif, SliderObj)
    GLOAM_METHODS(AccEnable)

    void onStart() override;
    void onFrame() override;

    void AccEnable() { acc = !acc; }

private:
    void followTilt() const;
    void zoom(float withPrimary, float withSecondary) const;
};

// Pushes a 3D body by the device's tilt, measured from an angle that the player chooses with a button.
class CallibrateAccl final : public Component {
public:
    GLOAM_METHODS(CalibrateAccelerometer)

    void onFixedStep() override;
    void onGui(Gui& gui) override;

    void CalibrateAccelerometer();
    // Zero until it has been calibrated.
    Vec3 FixAcceleration(Vec3 accelerator) const { return calibrationMatrix * Vec4(accelerator, 0); }

private:
    Mat4 calibrationMatrix{0};
};

}  // namespace gloam
