#include "host/sensors.h"

#include <SDL.h>

namespace gloam {
namespace {

constexpr Vec3 kResting{0, -0.8f, -0.6f};  // held in the hands, leaning back
constexpr float kLeanRate = 4;             // nine tenths of the way in 0.58 s
constexpr float kFurthestPitch = 35;       // degrees

SDL_Sensor* open(SDL_SensorType type) {
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        if (SDL_SensorGetDeviceType(i) == type) return SDL_SensorOpen(i);
    }
    return nullptr;
}

Vec3 reading(SDL_Sensor* sensor) {
    Vec3 values(0);
    SDL_SensorGetData(sensor, &values.x, 3);
    return values;
}

}  // namespace

Sensors::Sensors(Input& input) : input_(input) {
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) == 0) {
        accelerometer_ = open(SDL_SENSOR_ACCEL);
        gyroscope_ = open(SDL_SENSOR_GYRO);
    }
    read(0);
}

Sensors::~Sensors() {
    SDL_QuitSubSystem(SDL_INIT_SENSOR);
}

void Sensors::read(float seconds) {
    // SDL reports the force that holds the device up, and the game wants the pull of gravity.
    input_.acceleration =
        accelerometer_ ? reading(accelerometer_) / -SDL_STANDARD_GRAVITY : tiltByKeys(seconds);
    if (!gyroscope_) return;
    const Quat before = input_.attitude.value_or(turnBetween(input_.acceleration, {0, 0, -1}));
    input_.attitude = glm::normalize(before * Quat(reading(gyroscope_) * seconds));
}

Vec3 Sensors::tiltByKeys(float seconds) {
    const Vec2 wanted(input_.held(Key::Right) - input_.held(Key::Left),
                      input_.held(Key::Up) - input_.held(Key::Down));
    lean_ = approach(lean_, wanted, 1 - std::exp(-kLeanRate * seconds));
    const Quat pitch = glm::angleAxis(glm::radians(lean_.y * kFurthestPitch), Vec3(1, 0, 0));
    return pitch * kResting + Vec3(lean_.x, 0, 0);
}

}  // namespace gloam
