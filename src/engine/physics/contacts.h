#pragma once

#include <vector>

#include "engine/physics/bodies.h"

namespace gloam {

// Remembers which colliders met in the last physics step, and tells their objects what has changed.
class Contacts {
public:
    using Call = void (Component::*)(Object& other);

    explicit Contacts(Call onBegin, Call onStay = nullptr, Call onEnd = nullptr)
        : onBegin_(onBegin), onStay_(onStay), onEnd_(onEnd) {}

    // These two meet in this step. Each pair is added once.
    void add(Collider& a, Collider& b);
    // Ends the step: partings first, then the rest, each in the order in which the colliders came alive.
    // A pair gets no more calls once either collider has been switched off or destroyed.
    void sendCalls();

private:
    struct Pair {
        std::pair<unsigned, unsigned> serials;
        Ref<Collider> older;
        Ref<Collider> newer;

        bool operator<(const Pair& other) const { return serials < other.serials; }
        void send(Call call) const;
    };

    Call onBegin_;
    Call onStay_;
    Call onEnd_;
    std::vector<Pair> before_;
    std::vector<Pair> now_;
};

}  // namespace gloam
