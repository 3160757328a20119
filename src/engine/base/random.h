#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace gloam {

// The one source of chance. The standard distributions differ between libraries, so ranges are cut by
// hand: a seed gives the same game everywhere.
class Random {
public:
    void seed(std::uint32_t value) { engine_.seed(value); }

    // Between the two bounds, given in either order.
    float range(float from, float to) {
        const double share = static_cast<double>(engine_()) / std::mt19937::max();
        return static_cast<float>(from + (static_cast<double>(to) - from) * share);
    }

    // Within `reach` of zero, either way.
    float spread(float reach) { return range(-reach, reach); }

    // From `from` up to but not including `limit`; `from` when the two are equal.
    int whole(int from, int limit) {
        const std::int64_t span = std::int64_t{limit} - from;
        return static_cast<int>(from + span * static_cast<std::int64_t>(engine_() >> 1) / (1LL << 31));
    }

    // Throws when there is nothing to pick from.
    const auto& pick(const auto& choices) {
        return choices.at(static_cast<std::size_t>(whole(0, static_cast<int>(std::size(choices)))));
    }

private:
    std::mt19937 engine_{1};
};

}  // namespace gloam
