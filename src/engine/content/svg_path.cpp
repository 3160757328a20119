#include "engine/content/svg_path.h"

#include <fmt/core.h>

#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "engine/content/svg_values.h"

namespace gloam {
namespace {

struct Point {
    double x = 0, y = 0;
};

double distance(Point from, Point to) {
    return std::hypot(to.x - from.x, to.y - from.y);
}

double reachOf(Point point) {
    return std::hypot(point.x, point.y);
}

// Between numbers and commands, as the rasteriser splits a path.
bool isSeparator(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v' || c == ',';
}

// The numbers that each command takes, or -1 for a letter that is none.
int argumentsOf(char command) {
    constexpr std::string_view kCommands = "MmLlHhVvCcSsQqTtAaZz";
    constexpr std::array kCounts{2, 2, 2, 2, 1, 1, 1, 1, 6, 6, 4, 4, 4, 4, 2, 2, 7, 7, 0, 0};
    const std::size_t at = kCommands.find(command);
    return at == std::string_view::npos ? -1 : kCounts[at];
}

// Either a number or a single letter, as the rasteriser splits a path.
struct Item {
    SvgNumber number;
    char letter = 0;
};

class Items {
public:
    explicit Items(std::string_view text) : text_(text) {}

    bool next(Item& item) {
        while (at_ < text_.size() && isSeparator(text_[at_])) ++at_;
        if (at_ == text_.size()) return false;
        item.number = readSvgNumber(text_, at_);
        item.letter = item.number.text.empty() ? text_[at_++] : 0;
        return true;
    }

private:
    std::string_view text_;
    std::size_t at_ = 0;
};

// A number that the rasteriser takes as one: a sign alone starts none.
bool isCoordinate(const SvgNumber& number) {
    const std::string_view text = number.text;
    const std::size_t first = text.starts_with('-') || text.starts_with('+') ? 1 : 0;
    return first < text.size() && (text[first] == '.' || (text[first] >= '0' && text[first] <= '9'));
}

class Tracer {
public:
    SvgOutline outline;

    void run(char command, const std::vector<SvgNumber>& numbers) {
        std::vector<double> n;
        for (const SvgNumber& number : numbers) n.push_back(number.value);
        const bool relative = command >= 'a';
        const Point origin = relative ? current_ : Point{};
        const auto at = [&](std::size_t i) { return Point{origin.x + n[i], origin.y + n[i + 1]}; };
        switch (command) {
            case 'M':
            case 'm':
                start_ = current_ = control_ = at(0);
                ++outline.subpaths;
                touch(current_);
                break;
            case 'L':
            case 'l': lineTo(at(0)); break;
            case 'H':
            case 'h': lineTo({origin.x + n[0], current_.y}); break;
            case 'V':
            case 'v': lineTo({current_.x, (relative ? current_.y : 0) + n[0]}); break;
            case 'C':
            case 'c': curveTo({at(0), at(2), at(4)}, at(2)); break;
            case 'S':
            case 's': curveTo({mirrored(), at(0), at(2)}, at(0)); break;
            case 'Q':
            case 'q': curveTo({at(0), at(2)}, at(0)); break;
            case 'T':
            case 't': {
                const Point control = mirrored();
                curveTo({control, at(0)}, control);
                break;
            }
            default: arcTo(n, at(5));
        }
        outline.text += fmt::format("{} ", command);
        for (const SvgNumber& number : numbers) outline.text += plainSvgNumber(number) + ' ';
    }

    // Ends the subpath where it began, and begins the next one there.
    void close(char command) {
        outline.length += distance(current_, start_);
        ++outline.corners;
        current_ = control_ = start_;
        ++outline.subpaths;
        outline.text += fmt::format("{} ", command);
    }

    // A number that is not one, from a sum of infinities, is no bound: the bound is infinite.
    SvgOutline finish() {
        for (double* bound : {&outline.length, &outline.reach}) {
            if (std::isnan(*bound)) *bound = std::numeric_limits<double>::infinity();
        }
        if (!outline.text.empty()) outline.text.pop_back();
        return std::move(outline);
    }

private:
    Point mirrored() const { return {2 * current_.x - control_.x, 2 * current_.y - control_.y}; }

    void touch(Point point) { outline.reach = std::max(outline.reach, reachOf(point)); }

    void lineTo(Point to) {
        outline.length += distance(current_, to);
        ++outline.corners;
        touch(to);
        current_ = control_ = to;
    }

    // A curve is no longer than the lines through its control points, and keeps within them.
    void curveTo(std::vector<Point> points, Point lastControl) {
        for (const Point point : points) {
            outline.length += distance(current_, point);
            touch(point);
            current_ = point;
        }
        ++outline.corners;
        control_ = lastControl;
    }

    // Drawn as up to five curves around an ellipse, whose radii grow until it reaches from one end to the
    // other. Their control points lie within one and a half radii of its centre.
    void arcTo(const std::vector<double>& n, Point to) {
        constexpr double kTiny = 1e-6;
        double rx = std::abs(n[0]), ry = std::abs(n[1]);
        const double chord = distance(current_, to);
        if (!(chord >= kTiny && rx >= kTiny && ry >= kTiny)) return lineTo(to);
        const double turn = n[2] * std::numbers::pi / 180;
        const double dx = (current_.x - to.x) / 2, dy = (current_.y - to.y) / 2;
        const double x = std::cos(turn) * dx + std::sin(turn) * dy;
        const double y = -std::sin(turn) * dx + std::cos(turn) * dy;
        const double spread = x * x / (rx * rx) + y * y / (ry * ry);
        if (!(spread <= 1)) {
            rx *= std::sqrt(spread);
            ry *= std::sqrt(spread);
        }
        constexpr std::size_t kMostCurves = 5;
        outline.length += 4 * (rx + ry) + chord;
        outline.corners += kMostCurves;
        outline.reach = std::max({outline.reach, reachOf(current_) + 3 * std::max(rx, ry), reachOf(to)});
        current_ = control_ = to;
    }

    Point current_, start_, control_;
};

}  // namespace

SvgOutline readSvgPath(std::string_view data) {
    constexpr std::size_t kMostNumbers = 10;  // that the rasteriser holds for a command
    Tracer tracer;
    Items items(data);
    char command = 0;
    // Those left over when a command changes count for the next one, as the rasteriser counts them.
    std::vector<SvgNumber> numbers;
    for (Item item; items.next(item);) {
        if (command != 0 && isCoordinate(item.number)) {
            if (numbers.size() < kMostNumbers) numbers.push_back(item.number);
            const auto wanted = static_cast<std::size_t>(argumentsOf(command));
            if (numbers.size() < wanted) continue;
            // Numbers after a close move nothing; more pairs after a move are lines.
            numbers.resize(wanted);
            if (command != 'Z' && command != 'z') tracer.run(command, numbers);
            if (command == 'M' || command == 'm') command = command == 'M' ? 'L' : 'l';
            numbers.clear();
            continue;
        }
        command = item.letter != 0 && argumentsOf(item.letter) >= 0 ? item.letter : 0;
        if (std::string_view("MmZz").find(command) != std::string_view::npos) numbers.clear();
        if (command == 'Z' || command == 'z') tracer.close(command);
    }
    return tracer.finish();
}

SvgOutline readSvgShape(std::string_view shape, const std::function<double(std::string_view)>& size) {
    SvgOutline outline;
    outline.subpaths = 1;
    if (shape == "rect") {
        const double width = size("width"), height = size("height");
        outline.corners = 8;
        outline.length = 2 * (width + height);
        outline.reach = std::hypot(size("x") + width, size("y") + height);
    } else if (shape == "line") {
        const double x1 = size("x1"), y1 = size("y1"), x2 = size("x2"), y2 = size("y2");
        outline.corners = 1;
        outline.length = x1 + y1 + x2 + y2;
        outline.reach = std::max(std::hypot(x1, y1), std::hypot(x2, y2));
    } else {
        // Four curves, whose control points stay within twice the radius of the centre.
        const double rx = size(shape == "circle" ? "r" : "rx");
        const double ry = shape == "circle" ? rx : size("ry");
        outline.corners = 4;
        outline.length = 4 * (rx + ry);
        outline.reach = std::hypot(size("cx"), size("cy")) + 2 * std::max(rx, ry);
    }
    return outline;
}

SvgOutline readSvgPoints(std::string_view points, bool closed) {
    std::vector<SvgNumber> numbers;
    Items items(points);
    // The rasteriser takes anything else for a nought.
    for (Item item; items.next(item);) numbers.push_back(item.letter ? SvgNumber{"0", 0} : item.number);
    Tracer tracer;
    for (std::size_t i = 0; i + 1 < numbers.size(); i += 2) {
        tracer.run(i == 0 ? 'M' : 'L', {numbers[i], numbers[i + 1]});
    }
    if (closed && numbers.size() >= 2) tracer.close('Z');
    SvgOutline outline = tracer.finish();
    // As numbers alone.
    std::string plain;
    for (std::size_t i = 0; i + 1 < numbers.size(); i += 2)
        plain += fmt::format("{} {} ", plainSvgNumber(numbers[i]), plainSvgNumber(numbers[i + 1]));
    if (!plain.empty()) plain.pop_back();
    outline.text = std::move(plain);
    return outline;
}

}  // namespace gloam
