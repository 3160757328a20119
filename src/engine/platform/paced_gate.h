#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/log.h"

namespace gloam {

// Lets what the game hands to the world outside it, such as an address to the browser or a picture to a
// viewer, through at the pace that a person asks for things: one at a time, and at most one a second.
// Content that asks faster, from a clip's events say, would otherwise start a program for each. What it
// holds back is dropped, and the first time that happens a warning says so.
class PacedGate {
public:
    static constexpr double kLeastSeconds = 1;  // from one to the next

    // `what` is said in the warning, as "open the address" in "will not open the address 'x' so soon after
    // another".
    explicit PacedGate(std::string what) : what_(std::move(what)) {}

    // Whether `name` may pass at `now`, in seconds of any steady clock. `busy` tells whether the last one
    // that passed is still under way.
    bool admits(double now, bool busy, std::string_view name, Log& log);

private:
    std::string what_;
    std::optional<double> last_;
    bool warned_ = false;
};

}  // namespace gloam
