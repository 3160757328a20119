/*
 * Turns the text of SVG attributes into numbers, lengths, dash patterns and matrices, following
 * the rasteriser's way of reading. readSvgNumber is the base: svgLength adds a unit to it,
 * readSvgDashes splits a list into lengths, and readSvgTransform gathers the numbers in a step's
 * brackets. plainSvgNumber goes the other way, so that a transform's text can be written out to
 * match the matrix made with it. Nothing is kept between calls.
 */
#include "engine/content/svg_values.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

#include "engine/base/text.h"

namespace gloam {
namespace {

// The other absolute units follow from it: an inch is 72 pt, 6 pc, 25.4 mm or 2.54 cm, so 12pt
// comes to 16 pixels.
constexpr double kPixelsPerInch = 96;
constexpr double kExPerEm = 0.52;  // the rasteriser's x-height
// What the rasteriser holds of a dash pattern: the rest is left out.
constexpr std::size_t kMostDashLengths = 8;
// A pattern that sums to no more than this is solid.
constexpr double kShortestPattern = 1e-6;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool startsNumber(char c) {
    return isDigit(c) || c == '-' || c == '+' || c == '.';
}

std::size_t skipDigits(std::string_view text, std::size_t at) {
    while (at < text.size() && isDigit(text[at])) ++at;
    return at;
}

// A number too long for a double's range: 0 or infinite, by how many places it has before its point.
double outOfRange(std::string_view number) {
    const bool negative = number.starts_with('-');
    std::size_t at = number.find_first_not_of("+-0");
    // Only the sign of the sum matters, as the value is already known to be out of range: "1e400"
    // has 1 + 400 places and is infinite, "0.001e-400" has -2 - 400 and is 0.
    long places = 0;
    if (at != std::string_view::npos && isDigit(number[at])) {
        places = static_cast<long>(skipDigits(number, at) - at);
    } else if (at != std::string_view::npos && number[at] == '.') {
        places = -static_cast<long>(number.find_first_not_of('0', at + 1) - at - 1);
    }
    if (const std::size_t e = number.find_first_of("eE"); e != std::string_view::npos) {
        long exponent = 0;
        // from_chars takes a minus sign but no plus, so a plus is stepped over first.
        const std::string_view digits =
            number.substr(e + 1 + (number.size() > e + 1 && number[e + 1] == '+'));
        std::from_chars(digits.data(), digits.data() + digits.size(), exponent);
        places += exponent;
    }
    const double magnitude = places > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return negative ? -magnitude : magnitude;
}

struct Step {
    std::string_view name;
    std::size_t fewest, most;  // numbers; a count in between is only allowed for the ends
};
// The rasteriser finds a step's name anywhere, so that "xscale(2)" scales.
constexpr std::array kSteps{Step{"matrix", 6, 6}, Step{"translate", 1, 2}, Step{"scale", 1, 2},
                            Step{"rotate", 1, 3}, Step{"skewX", 1, 1},     Step{"skewY", 1, 1}};

// `n` must hold a count that kSteps allows, as it is indexed unchecked; readSvgTransform sees to
// that. A lone scale number serves both axes, and a lone translate number leaves y as it is.
Affine stepMatrix(std::string_view name, const std::vector<double>& n) {
    const auto radians = [](double degrees) { return degrees * std::numbers::pi / 180; };
    if (name == "matrix") return {n[0], n[1], n[2], n[3], n[4], n[5]};
    if (name == "translate") return {1, 0, 0, 1, n[0], n.size() > 1 ? n[1] : 0};
    if (name == "scale") return {n[0], 0, 0, n.size() > 1 ? n[1] : n[0]};
    if (name == "skewX") return {1, 0, std::tan(radians(n[0])), 1};
    if (name == "skewY") return {1, std::tan(radians(n[0])), 0, 1};
    const double angle = radians(n[0]), cos = std::cos(angle), sin = std::sin(angle);
    const Affine turn{cos, sin, -sin, cos};
    if (n.size() == 1) return turn;
    // Moves the centre to the origin, turns, and moves it back: rotate(90 10 0) takes (0, 0) to
    // (-10, 0), then to (0, -10), then to (10, -10).
    return Affine{1, 0, 0, 1, n[1], n[2]} * turn * Affine{1, 0, 0, 1, -n[1], -n[2]};
}

}  // namespace

std::string plainSvgNumber(double value) {
    // "1e999" is past a double's range, so readSvgNumber makes it infinite again. NaN has no such
    // spelling and becomes 0.
    if (std::isinf(value)) return value > 0 ? "1e999" : "-1e999";
    return fmt::format("{}", std::isnan(value) ? 0.0 : value);
}

std::string plainSvgNumber(const SvgNumber& number) {
    std::size_t longestRun = 0;
    for (std::size_t at = 0; at < number.text.size();) {
        const std::size_t end = skipDigits(number.text, at);
        longestRun = std::max(longestRun, end - at);
        at = end + 1;
    }
    return number.text.size() <= 63 && longestRun <= 18 ? std::string(number.text)
                                                        : plainSvgNumber(number.value);
}

// Moves `at` by at least one whenever it returns text, so a loop over a list comes to an end. A
// lone "-" or "." counts as a number of value 0, and "1.5.5" gives 1.5 and then .5. The returned
// text is a view into `text` and must not outlive it.
SvgNumber readSvgNumber(std::string_view text, std::size_t& at) {
    const std::size_t start = at;
    if (start >= text.size() || !startsNumber(text[start])) return {};
    std::size_t end = at;
    if (end < text.size() && (text[end] == '-' || text[end] == '+')) ++end;
    end = skipDigits(text, end);
    if (end < text.size() && text[end] == '.') end = skipDigits(text, end + 1);
    // "2em" is two ems, and no exponent.
    const bool exponent = end < text.size() && (text[end] == 'e' || text[end] == 'E') &&
                          !(end + 1 < text.size() && (text[end + 1] == 'm' || text[end + 1] == 'x'));
    if (exponent) {
        ++end;
        if (end < text.size() && (text[end] == '-' || text[end] == '+')) ++end;
        end = skipDigits(text, end);
    }
    at = end;
    SvgNumber number{text.substr(start, end - start)};
    std::string_view digits = number.text;
    if (digits.starts_with('+')) digits.remove_prefix(1);
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), number.value);
    // from_chars leaves the value untouched in this case, so it would stay 0 even for "1e999".
    if (result.ec == std::errc::result_out_of_range) number.value = outOfRange(number.text);
    return number;
}

double svgLength(std::string_view text, double whole, double em) {
    text = trimmed(text);
    std::size_t at = 0;
    const SvgNumber number = readSvgNumber(text, at);
    if (number.text.empty()) return std::numeric_limits<double>::quiet_NaN();
    const std::string_view unit = text.substr(at);
    if (unit.starts_with('%')) return number.value * whole / 100;
    // Just the first two characters after the number are looked up, so "2inch" is 192 pixels.
    return number.value * svgUnitPixels(unit.substr(0, 2), em).value_or(1);
}

std::optional<double> svgUnitPixels(std::string_view unit, double em) {
    struct Unit {
        std::string_view name;
        double pixels;
    };
    const std::array units{Unit{"px", 1},
                           Unit{"pt", kPixelsPerInch / 72},
                           Unit{"pc", kPixelsPerInch / 6},
                           Unit{"mm", kPixelsPerInch / 25.4},
                           Unit{"cm", kPixelsPerInch / 2.54},
                           Unit{"in", kPixelsPerInch},
                           Unit{"em", em},
                           Unit{"ex", em * kExPerEm}};
    const auto found = std::ranges::find(units, unit, &Unit::name);
    return found == units.end() ? std::nullopt : std::optional(found->pixels);
}

std::vector<double> readSvgDashes(std::string_view text, double whole, double em) {
    text = trimmed(text);
    if (text.empty() || text.starts_with('n')) return {};
    std::vector<double> lengths;
    double sum = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find_first_of(" \t\r\n,", at), text.size());
        if (end > at) {
            const double length = svgLength(text.substr(at, end - at), whole, em);
            // Written as a negation so that NaN, from a piece that is no length, is caught too.
            // Lengths past the eighth are checked here though not kept, so a bad ninth one still
            // makes the whole pattern solid.
            if (!(length >= 0) || std::isinf(length)) return {};
            if (lengths.size() < kMostDashLengths) {
                lengths.push_back(length);
                sum += length;
            }
        }
        at = end + 1;
    }
    if (!(sum > kShortestPattern)) return {};
    return lengths;
}

Affine Affine::operator*(const Affine& inner) const {
    return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,     a * inner.c + c * inner.d,
            b * inner.c + d * inner.d, a * inner.e + c * inner.f + e, b * inner.e + d * inner.f + f};
}

// This is the larger singular value of the matrix: scale(2, 3) gives (5 + 1) / 2 = 3, where
// widthScale gives 2.5.
double Affine::stretch() const {
    return (std::hypot(a + d, c - b) + std::hypot(a - d, b + c)) / 2;
}

double Affine::widthScale() const {
    return (std::hypot(a, c) + std::hypot(b, d)) / 2;
}

double Affine::shift() const {
    return std::hypot(e, f);
}

SvgTransform readSvgTransform(std::string_view text) {
    SvgTransform transform;
    std::vector<std::string> steps;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto step = std::ranges::find_if(
            kSteps, [&](const Step& it) { return text.substr(at).starts_with(it.name); });
        if (step == kSteps.end()) continue;
        // A step's numbers are in the next brackets; past the last of them, no step has any.
        const std::size_t open = text.find('(', at);
        const std::size_t close = open == std::string_view::npos ? open : text.find(')', open);
        if (close == std::string_view::npos) break;
        std::vector<SvgNumber> numbers;
        for (std::size_t next = open + 1; next < close;) {
            const SvgNumber number = readSvgNumber(text.substr(0, close), next);
            if (number.text.empty()) {
                ++next;
            } else {
                numbers.push_back(number);
            }
        }
        // Goes on after the brackets, so a name between this one and its numbers is passed over:
        // "scale translate(4)" is read as scale(4).
        at = close;
        const std::size_t count = numbers.size();
        // Rotate takes one number or three, which the range in kSteps cannot express. Skipping
        // here leaves the step out of both the matrix and the text, so the two still agree.
        if (count < step->fewest || count > step->most || (step->name == "rotate" && count == 2)) continue;
        std::vector<double> values;
        std::vector<std::string> written;
        for (const SvgNumber& number : numbers) {
            values.push_back(number.value);
            written.push_back(plainSvgNumber(number));
        }
        // The new step goes on the right, so the last one in the list meets a point first:
        // "translate(10) scale(2)" takes x = 3 to 16.
        transform.matrix = transform.matrix * stepMatrix(step->name, values);
        steps.push_back(fmt::format("{}({})", step->name, fmt::join(written, " ")));
    }
    transform.text = fmt::format("{}", fmt::join(steps, " "));
    return transform;
}

}  // namespace gloam
