#pragma once

#include <SDL_sensor.h>

#include "engine/input/input.h"

namespace gloam {

// The accelerometer and the gyroscope. Where there is no accelerometer, the arrow keys tilt the device.
class Sensors {
public:
    // The first reading is made at once, for a scene that looks for a gyroscope as it starts.
    explicit Sensors(Input& input);
    Sensors(const Sensors&) = delete;
    ~Sensors();

    void read(float seconds);

private:
    Vec3 tiltByKeys(float seconds);

    Input& input_;
    SDL_Sensor* accelerometer_ = nullptr;
    SDL_Sensor* gyroscope_ = nullptr;
    Vec2 lean_{0};  // -1..1, to the right and away from the player
};

}  // namespace gloam
