#pragma once

#include "mechanics/gun/flyer.h"
#include "mechanics/idioms/spawn_ramp.h"

namespace gloam {

// How many bullets a thing can take. A component holds one as `toughness` and lists its fields.
struct Toughness {
    float Life = 100;
    float HitPower = 51;  // what one bullet takes

    void touchedBy(const Object& other) {
        if (other.tag() == "Bullet") Life -= HitPower;
    }
    bool spent() const { return Life <= 0; }
};

// A creature of the range, tagged "Target". The first to get through ends the round.
class KhTarget final : public Flyer {
public:
    static constexpr int kAttackPose = 2, kDeathPose = 997, kHitPose = 998;

    float TargetX = 0, TargetY = 0;  // where it flies to
    Toughness toughness;
    GLOAM_MORE_FIELDS(Flyer, TargetX, TargetY, toughness.Life, toughness.HitPower)

    void onFrame() override;
    void onTriggerEnter(Object& other) override { toughness.touchedBy(other); }

private:
    float preyX() const override { return TargetX; }
    bool dying() const override;
    Routine attack() override;
};

// A crate of ammunition, tagged "Magazine". It flies to (75, -3), where the scene must put the shooter.
class TargetMove final : public Component {
public:
    float speed = 0;       // as a share of the remaining way per second
    float BoostSpeed = 0;  // multiplies it on the last stretch
    Toughness toughness;
    GLOAM_FIELDS(speed, BoostSpeed, toughness.Life, toughness.HitPower)

    void onFrame() override;
    void onTriggerEnter(Object& other) override { toughness.touchedBy(other); }
};

// Sends creatures or crates into the range, sooner after each one. Its SpawnRamp keeps MinTime, and takes
// increaseValue off MaxTime.
class TargetMaker final : public Component {
public:
    Template Prefab;
    float MinTime = 0, MaxTime = 0;  // in seconds
    float MinY = 0, MaxY = 0;        // from its own height
    float Anglee = 0;
    float IncreaseSpeed = 0;  // what increaseValue grows by with each spawn
    float increaseValue = 0;
    GLOAM_FIELDS(Prefab, MinTime, MaxTime, MinY, MaxY, Anglee, IncreaseSpeed, increaseValue)

    void onCreate() override { start(spawnForever()); }

private:
    Routine spawnForever();
};

}  // namespace gloam
