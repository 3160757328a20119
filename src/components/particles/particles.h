#pragma once

#include "engine/engine.h"

namespace gloam {

// Builds up a fire or a plume of smoke, one particle at a time.
class Particle2D final : public Component {
public:
    Template ParticlePrefab;  // optional
    float AmountOfFire = 0;   // how many
    float Randomness = 0;     // how far they scatter, along a diagonal
    GLOAM_FIELDS(ParticlePrefab, AmountOfFire, Randomness)

    void onStart() override { start(emit()); }

private:
    Routine emit();
};

// A wisp that fades in and out as it rises, spins and shrinks, and then begins again where it started.
class ParticleItself final : public Component {
public:
    float speed = 0;   // of the spin
    bool once = true;  // fading in
    GLOAM_FIELDS(speed, once)

    void onStart() override { start(drift()); }

private:
    Routine drift();
    void fade(float& alpha, float step);
};

}  // namespace gloam
