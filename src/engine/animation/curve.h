#pragma once

#include <string>
#include <vector>

#include "engine/world/value.h"

namespace gloam {

GLOAM_ENUM(Ease, smooth, linear, step)

// How one property changes through a clip. Before its first key and after its last it stays level.
struct Curve {
    struct Key {
        float time = 0;
        Value value;
        float number = 0;  // the value, if it is one
        double slope = 0;  // per second; only a smooth curve uses it
    };

    std::string name;  // PATH:PROPERTY, or PROPERTY alone
    Ease ease = Ease::smooth;
    std::vector<Key> keys;  // at least one, in order of time

    bool isNumeric() const;
    // The last key that has been reached, or else the first.
    const Key& keyAt(float time) const;
    float numberAt(float time) const;

    // Chooses slopes with which a smooth curve never overshoots a key. Its ends are flat, unless they meet.
    void fitSlopes(bool endsMeet);
};

}  // namespace gloam
