#pragma once

#include "engine/engine.h"

namespace gloam {

// Adds to a count that content or play can drive without end: it stops at the largest int instead of
// wrapping round to a negative one.
inline void countUp(int& count, int by = 1) {
    count = truncated(static_cast<double>(count) + by);
}

}  // namespace gloam
