#pragma once

#include "drive/probe.h"

namespace gloam::drive {

// VALUE OP LITERAL [+- TOLERANCE]
struct Condition {
    enum class Op { Equal, Unequal, Less, Greater, Contains, Lacks };

    struct Outcome {
        bool readable = false;
        bool holds = false;
        std::string account;  // "found 3", or why nothing could be read
    };

    Probe probe;
    Op op = Op::Equal;
    Value wanted;
    double tolerance = 0;

    static Condition parse(Words& words);

    Outcome test(World& world) const;

private:
    bool holdsFor(const Reading& found) const;
    bool holdsForNumber(double found, double target) const;
};

}  // namespace gloam::drive
