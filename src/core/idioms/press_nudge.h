#pragma once

#include "engine/engine.h"

namespace gloam {

// A menu button's answer to a press: it dips for a moment, and its action follows after `furtherWait`.
// `offset` is the field of the awaiting component that holds the button's y.
template <class Number>
Routine PressNudge(Number& offset, float furtherWait) {
    // Content sets the offset, so a whole one must not be able to overflow.
    const auto shift = [&](double by) {
        offset = static_cast<Number>(std::is_integral_v<Number> ? truncated(offset + by) : offset + by);
    };
    shift(3);
    co_await seconds(0.1f);
    shift(-3);
    co_await seconds(furtherWait);
}

}  // namespace gloam
