#pragma once

#include <string>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/content/assets.h"

namespace gloam {

// A stretch of animation: curves that write properties, and events that call methods.
struct Clip : AssetData {
    struct Event {
        float time = 0;
        std::string method;
        Value argument;
    };

    float length = 0;  // seconds; 0 for a mere pose
    bool lengthIsStated = false;
    bool loop = false;
    Ease ease = Ease::smooth;
    std::vector<Curve> curves;
    std::vector<Event> events;  // in order of time

    static const Clip* read(ContentReader& reader, const Node& node);
};

}  // namespace gloam
