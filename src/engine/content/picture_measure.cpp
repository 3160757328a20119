#include "engine/content/picture_measure.h"

#include <array>
#include <cctype>
#include <optional>
#include <pugixml.hpp>
#include <sstream>
#include <vector>

#include "engine/base/text.h"

namespace gloam {
namespace {

constexpr double kPixelsPerInch = 96;
constexpr double kPixelsPerEm = 16;  // the rasteriser's default font size

struct Unit {
    std::string_view name;
    double pixels;
};
constexpr std::array kUnits{Unit{"px", 1},
                            Unit{"pt", kPixelsPerInch / 72},
                            Unit{"pc", kPixelsPerInch / 6},
                            Unit{"mm", kPixelsPerInch / 25.4},
                            Unit{"cm", kPixelsPerInch / 2.54},
                            Unit{"in", kPixelsPerInch},
                            Unit{"em", kPixelsPerEm},
                            Unit{"ex", kPixelsPerEm / 2}};

bool paints(std::string_view element) {
    constexpr std::array<std::string_view, 7> kShapes{"rect",     "circle",  "ellipse", "line",
                                                      "polyline", "polygon", "path"};
    return std::ranges::find(kShapes, element) != kShapes.end();
}

// A path's commands and numbers, or a polygon's numbers: more than the lines it is drawn with, never fewer.
// A number may follow another with no space between, as in "1.5.5" or "1-2".
std::size_t pointsOf(std::string_view data) {
    std::size_t letters = 0, numbers = 0;
    bool inNumber = false, hasDot = false, inExponent = false;
    char previous = ' ';
    for (const char c : data) {
        const bool digit = std::isdigit(static_cast<unsigned char>(c)) != 0;
        if ((digit && !inNumber) || (c == '.' && (!inNumber || hasDot || inExponent))) {
            ++numbers;
            hasDot = inExponent = false;
        }
        if (digit || c == '.') {
            inNumber = true;
            hasDot = hasDot || c == '.';
        } else if ((c == 'e' || c == 'E') && inNumber) {
            inExponent = true;
        } else if (!((c == '-' || c == '+') && (previous == 'e' || previous == 'E') && inNumber)) {
            inNumber = false;
            letters += std::isalpha(static_cast<unsigned char>(c)) != 0;
        }
        previous = c;
    }
    return letters + (numbers + 1) / 2;
}

// A length such as "4cm", "12.5", "100%" or "2em" in pixels, or nothing if it is not one, or not above 0.
// `whole` is what a percentage is of.
std::optional<double> svgLength(std::string_view text, double whole) {
    text = trimmed(text);
    double scale = 1;
    if (text.ends_with('%')) {
        scale = whole / 100;
        text.remove_suffix(1);
    } else if (text.size() >= 2 && std::isalpha(static_cast<unsigned char>(text.back())) != 0) {
        const auto unit = std::ranges::find(kUnits, text.substr(text.size() - 2), &Unit::name);
        if (unit == kUnits.end()) return std::nullopt;
        scale = unit->pixels;
        text.remove_suffix(2);
    }
    const auto number = parseNumber(text);
    if (!number || !(*number * scale > 0) || !std::isfinite(*number * scale)) return std::nullopt;
    return *number * scale;
}

}  // namespace

PictureMeasure measurePng(std::string_view header) {
    constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
    if (header.size() < 24 || !header.starts_with(kSignature) || header.substr(12, 4) != "IHDR") return {};
    const auto bigEndian = [&](std::size_t at) {
        std::uint32_t value = 0;
        for (const unsigned char byte : header.substr(at, 4)) value = value << 8 | byte;
        return static_cast<float>(value);
    };
    return {.size = {bigEndian(16), bigEndian(20)}};
}

PictureMeasure measureSvg(const std::string& text) {
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size())) return {};
    pugi::xml_node svg = document.child("svg");
    if (!svg) return {};

    PictureMeasure measure;
    float left = 0, top = 0;
    Vec2 box{0};
    std::istringstream(replaceAll(svg.attribute("viewBox").value(), ",", " ")) >> left >> top >> box.x >>
        box.y;
    const auto width = svgLength(svg.attribute("width").value(), box.x);
    const auto height = svgLength(svg.attribute("height").value(), box.y);
    measure.size = width && height ? Vec2(static_cast<float>(*width), static_cast<float>(*height)) : box;
    if (!std::isfinite(measure.size.x) || !std::isfinite(measure.size.y)) measure.size = Vec2(0);

    // A stroke is drawn as a second shape around the first, of about twice its points.
    struct Counter : pugi::xml_tree_walker {
        std::vector<std::size_t> points;
        std::size_t shapes = 0;
        bool stroked = false;

        bool for_each(pugi::xml_node& node) override {
            const bool blends = !node.attribute("opacity").empty() || !node.attribute("style").empty();
            const bool strokes = !node.attribute("stroke").empty() || !node.attribute("style").empty();
            stroked = stroked || strokes;
            if (paints(node.name()) || blends) {
                shapes += strokes ? 2 : 1;
                points.push_back(pointsOf(node.attribute("d").value()) +
                                 pointsOf(node.attribute("points").value()));
            }
            return true;
        }
    } counter;
    svg.traverse(counter);
    measure.shapes = counter.shapes;
    for (std::size_t points : counter.points) {
        points *= counter.stroked ? 2 : 1;
        measure.points = std::max(measure.points, points);
        measure.intricacy += static_cast<double>(points) * static_cast<double>(points);
    }
    return measure;
}

}  // namespace gloam
