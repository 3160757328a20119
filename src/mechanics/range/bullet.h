#pragma once

#include "engine/engine.h"

namespace gloam {

// A shot of the range, tagged "Bullet". What it hits lowers its own life; the bullet settles the outcome.
class Bullet final : public Component {
public:
    float DistanceLimit = 0;  // the x in the world beyond which it is gone
    GLOAM_FIELDS(DistanceLimit)

    void onFrame() override;
    void onInvisible() override { object().destroy(); }
    void onTriggerEnter(Object& other) override;
    void onTriggerEnter3D(Object& other) override;

private:
    void hitCreature(Object& creature) const;
    void hitCrate(Object& crate) const;
};

// Does nothing, but scenes may carry it.
class BulletMaker final : public Component {};

}  // namespace gloam
