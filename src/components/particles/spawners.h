#pragma once

#include "engine/engine.h"

namespace gloam {

// A leak that drips every few seconds.
class DropMaker final : public Component {
public:
    Template DropPrefab;
    GLOAM_FIELDS(DropPrefab)

    void onStart() override { start(drip()); }

private:
    Routine drip();
};

// Turns each drop that falls into it into a splash.
class DropSplash final : public Component {
public:
    Template SplashPrefab;
    GLOAM_FIELDS(SplashPrefab)

    void onTriggerEnter(Object& other) override;
};

// Keeps throwing bodies along its own up direction.
class ObjectMaker final : public Component {
public:
    Template Prefab;
    float MinSpeed = 0, MaxSpeed = 0;  // the seconds between throws
    float YyRange = 0;                 // vertical scatter
    float MoveSpeed = 0;
    float Anglee = 0;  // of each body
    GLOAM_FIELDS(Prefab, MinSpeed, MaxSpeed, YyRange, MoveSpeed, Anglee)

    void onStart() override { start(keepThrowing()); }

private:
    Routine keepThrowing();
};

// A falling thing that breaks where it meets the ground.
class FallRigidBodyChecker final : public Component {
public:
    Ref<Object> DustObject;  // optional
    Ref<Object> CrackedObjects;
    Ref<Object> GroundObject;
    GLOAM_FIELDS(DustObject, CrackedObjects, GroundObject)

    void onTriggerEnter(Object& other) override {
        if (GroundObject.is(other)) start(shatter());
    }

private:
    Routine shatter();
};

// A target that gives way, with a clip and a sound, when it has been hit often enough.
class PlayAnimIfColide final : public Component {
public:
    std::string ObjectTag;  // of what counts as a hit
    std::string AnimName;
    std::string AudioName;
    bool MoreThanOneCollision = false;  // without it, the first hit is enough
    int MaxHits = 0;
    int HitTimes = 0;
    GLOAM_FIELDS(ObjectTag, AnimName, AudioName, MoreThanOneCollision, MaxHits, HitTimes)

    void onTriggerEnter(Object& other) override;
};

}  // namespace gloam
