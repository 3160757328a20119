/*
 * Weighs the time of the last admitted request, and the caller's word on whether it still runs,
 * against each new one.
 */
#include "engine/platform/paced_gate.h"

#include <fmt/core.h>

#include <utility>

#include "engine/base/text.h"

namespace gloam {

bool PacedGate::admits(double now, bool busy, std::string_view name, Log& log) {
    // Only a pass moves last_, so after one at 10.0, refusals at 10.2 and 10.9 do not delay the
    // one at 11.0.
    if (!busy && (!last_ || now >= *last_ + kLeastSeconds)) {
        last_ = now;
        return true;
    }
    if (!std::exchange(warned_, true)) {
        log.warning(
            fmt::format("will not {} '{}' so soon after another: one at a time and at most one a second "
                        "go through, and the others are dropped without a further word",
                        what_, abridged(name)));
    }
    return false;
}

}  // namespace gloam
