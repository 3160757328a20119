#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/clip.h"

namespace gloam {

// The states that an animator can be in, and when it goes from one to another. Indices into its lists
// stay valid in a controller that uses it.
struct Controller : AssetData {
    struct Parameter {
        enum class Type { Bool, Int, Float };

        std::string name;
        Type type = Type::Int;
    };

    struct Condition {
        enum class Test { Equal, Unequal, Less, Greater };

        std::size_t parameter = 0;
        Test test = Test::Equal;
        double operand = 0;  // a flag is 0 or 1

        bool holdsFor(double value) const;
    };

    struct Transition {
        std::size_t to = 0;
        std::vector<Condition> when;
        std::optional<float> after;  // in lengths of the state it leaves
        float fade = 0;              // seconds
    };

    struct State {
        std::string name;
        Asset<Clip> clip;
        float speed = 1;
        std::string tag;
        std::vector<Transition> transitions;
    };

    std::vector<Parameter> parameters;
    std::vector<State> states;
    std::size_t start = 0;
    std::vector<Transition> any;

    static const Controller* read(ContentReader& reader, const Node& node);
};

}  // namespace gloam
