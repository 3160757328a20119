#include "drive/condition.h"

#include <array>
#include <limits>

namespace gloam::drive {
namespace {

constexpr std::array<std::string_view, 6> kOperators = {"==", "!=", "<", ">", "contains", "lacks"};

// The game keeps its fractions in floats, and 0.3 in a script must equal 0.3 in a field. Whole numbers stay
// as they are, since a float would lose the last digits of a large one.
double asStored(double number) {
    const bool fraction =
        number != std::trunc(number) && std::abs(number) < std::numeric_limits<float>::max();
    return fraction ? static_cast<float>(number) : number;
}

}  // namespace

Condition Condition::parse(Words& words) {
    constexpr std::string_view kWanted = "==, !=, <, >, contains or lacks";
    Condition condition;
    condition.probe = Probe::parse(words);
    const auto named = std::ranges::find(kOperators, words.word(kWanted).text);
    if (named == kOperators.end()) words.refuse(kWanted);
    const Op op = condition.op = static_cast<Op>(named - kOperators.begin());

    const Value& wanted = condition.wanted = words.value();
    const bool isNumber = std::holds_alternative<double>(wanted);
    if ((op == Op::Less || op == Op::Greater) && !isNumber) words.refuse("a number");
    if ((op == Op::Contains || op == Op::Lacks) && !std::holds_alternative<std::string>(wanted)) {
        words.refuse("a string in double quotes");
    }
    if (isNumber && words.skip("+-")) condition.tolerance = words.amount("a tolerance");
    return condition;
}

Condition::Outcome Condition::test(World& world) const {
    try {
        const Reading found = probe.read(world);
        return {true, holdsFor(found), "found " + found.text};
    } catch (const std::runtime_error& problem) {
        return {false, false, problem.what()};
    }
}

bool Condition::holdsFor(const Reading& found) const {
    const auto* number = std::get_if<double>(&found.value);
    const auto* target = std::get_if<double>(&wanted);
    if (number && target) return holdsForNumber(asStored(*number), *target);

    if (op == Op::Contains || op == Op::Lacks) {
        const auto* text = std::get_if<std::string>(&found.value);
        if (!text) return op == Op::Lacks && found.text == "none";
        return (text->find(std::get<std::string>(wanted)) != std::string::npos) == (op == Op::Contains);
    }
    // Compared as written, so that a list or a record does not pass for none.
    return op == (found.text == literal(wanted) ? Op::Equal : Op::Unequal);
}

bool Condition::holdsForNumber(double found, double target) const {
    const double least = asStored(target - tolerance);
    const double most = asStored(target + tolerance);
    if (op == Op::Less) return found < most;
    if (op == Op::Greater) return found > least;
    return (found >= least && found <= most) == (op == Op::Equal);
}

}  // namespace gloam::drive
