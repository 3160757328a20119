#include "engine/content/svg_reader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <limits>
#include <numbers>
#include <numeric>
#include <vector>

#include "engine/content/svg_declarations.h"
#include "engine/content/svg_path.h"
#include "engine/content/svg_values.h"

namespace gloam {
namespace {

// Elements are read no deeper than this, which is deeper than a picture may nest them.
constexpr std::size_t kDeepestRead = 256;
// How far the rasteriser lets a rounded join or end stray from its circle, in pixels. It works in floats, so
// that it cuts a half circle into at most about 4,550 lines however wide the stroke.
constexpr double kTolerance = 0.25;
constexpr double kMostDivisions = 4600;
// A dash moves the rasteriser along a stroke only where it is more than a float's step at that distance from
// the origin; with none that do, it never reaches the end. This is the least share of that distance, with
// room, that the longest length of a pattern may be.
constexpr double kFinestDash = 1.0 / 65536;

constexpr std::array<std::string_view, 13> kGradientAttributes{
    "id", "x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy", "gradientUnits", "spreadMethod", "xlink:href"};
constexpr std::array<std::string_view, 3> kStopAttributes{"offset", "stop-color", "stop-opacity"};

template <std::size_t N>
bool isOneOf(const std::array<std::string_view, N>& names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

// The shapes, each with the attributes that the rasteriser reads its outline from.
struct Shape {
    std::string_view name;
    std::array<std::string_view, 6> outline;
};
constexpr std::array kShapes{Shape{"rect", {"x", "y", "width", "height", "rx", "ry"}},
                             Shape{"circle", {"cx", "cy", "r"}},
                             Shape{"ellipse", {"cx", "cy", "rx", "ry"}},
                             Shape{"line", {"x1", "y1", "x2", "y2"}},
                             Shape{"polyline", {"points"}},
                             Shape{"polygon", {"points"}},
                             Shape{"path", {"d"}}};

// A number that is not one, as from a sum of infinities, bounds nothing: the bound is infinite.
double bound(double value) {
    return std::isnan(value) ? std::numeric_limits<double>::infinity() : value;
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

// The lines that the rasteriser rounds half a circle with, for a stroke this wide in pixels, or more.
double roundDivisions(double width) {
    const double radius = width / 2;
    if (!(radius > 0)) return 2;
    const double step = 2 * std::acos(radius / (radius + kTolerance));
    return std::clamp(std::ceil(std::numbers::pi / step), 2.0, kMostDivisions);
}

// What a percentage of a basic shape's length is of.
double wholeOf(std::string_view attribute, const SvgFrame& frame) {
    if (attribute == "r") return frame.diagonal();
    const bool across = attribute == "width" || attribute.find('x') != std::string_view::npos;
    return across ? frame.width() : frame.height();
}

// What an element passes on to those it holds, as far as it bears on the cost of drawing them.
struct Inherited {
    Affine transform;  // to the outermost element's units
    std::string_view fill = "#000", stroke = "none";
    double strokeWidth = 1;
    std::vector<double> dashes;
    double fontSize = kSvgPixelsPerEm;
};

}  // namespace

double SvgFrame::scale(bool most) const {
    if (!viewBox) return 1;
    const double x = size.x / (*viewBox)[2], y = size.y / (*viewBox)[3];
    return most ? std::max(x, y) : std::min(x, y);
}

double SvgFrame::diagonal() const {
    return std::hypot(width(), height()) / std::numbers::sqrt2;
}

double SvgFrame::shift() const {
    const double box = viewBox ? std::hypot((*viewBox)[0], (*viewBox)[1]) : 0;
    return scale(true) * box + size.x + size.y;
}

namespace {

class Reader {
public:
    PictureMeasure measure;

    Reader(const SvgFrame& frame, bool solid) : frame_(frame), solid_(solid) {}

    void readOuter(const pugi::xml_node& svg, pugi::xml_node out) {
        Inherited style;
        SvgAttributes own;
        std::string transform;
        const std::vector<SvgDeclaration> declarations = svgDeclarations(svg);
        SvgAttributes outer;
        for (const SvgDeclaration& declaration : declarations) {
            if (!declaration.inStyle && declaration.name == "preserveAspectRatio")
                outer.set(declaration.name, std::string(declaration.value));
        }
        apply(declarations, style, own, transform);
        out.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
        out.append_attribute("width") = plainSvgNumber(frame_.size.x).c_str();
        out.append_attribute("height") = plainSvgNumber(frame_.size.y).c_str();
        if (frame_.viewBox) {
            const auto& box = *frame_.viewBox;
            out.append_attribute("viewBox") =
                fmt::format("{} {} {} {}", box[0], box[1], box[2], box[3]).c_str();
        }
        outer.writeTo(out);
        writeStyle(out, own, transform);
        if (own.find("opacity")) ++measure.shapes;
        readChildren(svg, style, out, 1);
        finish();
    }

private:
    void readChildren(const pugi::xml_node& parent, const Inherited& style, pugi::xml_node out,
                      std::size_t depth) {
        measure.depth = std::max(measure.depth, depth);
        if (depth > kDeepestRead) return;
        for (const pugi::xml_node& child : parent.children()) {
            if (child.type() == pugi::node_element) read(child, style, out, depth + 1);
        }
    }

    void read(const pugi::xml_node& element, const Inherited& inherited, pugi::xml_node out,
              std::size_t depth) {
        const std::string_view name = element.name();
        if (name == "g" || name == "svg") {
            Inherited style = inherited;
            SvgAttributes own;
            std::string transform;
            apply(svgDeclarations(element), style, own, transform);
            pugi::xml_node group = out.append_child("g");
            writeStyle(group, own, transform);
            if (own.find("opacity")) ++measure.shapes;
            readChildren(element, style, group, depth);
        } else if (const auto shape = std::ranges::find(kShapes, name, &Shape::name);
                   shape != kShapes.end()) {
            readShape(element, *shape, inherited, out);
            readChildren(element, inherited, out, depth);
        } else if (name == "defs") {
            readDefinitions(element, out.append_child("defs"), depth);
        } else if (name == "linearGradient" || name == "radialGradient") {
            readGradient(element, out, depth);
            readChildren(element, inherited, out, depth);
        } else if (name == "stop") {
            readStop(element, out);
            readChildren(element, inherited, out, depth);
        } else {
            // The rasteriser knows no other element, and reads what it holds as if it were not there.
            readChildren(element, inherited, out, depth);
        }
    }

    // Of what the rasteriser reads in a `defs`, only the gradients.
    void readDefinitions(const pugi::xml_node& parent, pugi::xml_node out, std::size_t depth) {
        measure.depth = std::max(measure.depth, depth);
        if (depth > kDeepestRead) return;
        for (const pugi::xml_node& child : parent.children()) {
            if (child.type() != pugi::node_element) continue;
            const std::string_view name = child.name();
            if (name == "linearGradient" || name == "radialGradient") {
                readGradient(child, out, depth + 1);
            } else if (name == "stop") {
                readStop(child, out);
            }
            readDefinitions(child, out, depth + 1);
        }
    }

    void readGradient(const pugi::xml_node& element, pugi::xml_node out, std::size_t depth) {
        measure.depth = std::max(measure.depth, depth);
        gradientStops_.push_back(0);
        SvgAttributes own;
        for (const pugi::xml_attribute& attribute : element.attributes()) {
            const std::string_view name = attribute.name();
            if (isOneOf(kGradientAttributes, name)) own.set(name, attribute.value());
            if (name == "gradientTransform") own.set(name, readSvgTransform(attribute.value()).text);
        }
        linkedGradients_ += own.find("xlink:href") ? 1 : 0;
        own.writeTo(out.append_child(element.name()));
    }

    // The rasteriser adds a stop to the last gradient that began, wherever it is.
    void readStop(const pugi::xml_node& element, pugi::xml_node out) {
        if (!gradientStops_.empty()) measure.mostStops = std::max(measure.mostStops, ++gradientStops_.back());
        SvgAttributes own;
        for (const SvgDeclaration& declaration : svgDeclarations(element)) {
            if (isOneOf(kStopAttributes, declaration.name))
                own.set(declaration.name, std::string(declaration.value));
        }
        own.writeTo(out.append_child("stop"));
    }

    // Applies what an element says of itself, as the rasteriser does: in order, the last of a name standing.
    void apply(const std::vector<SvgDeclaration>& declarations, Inherited& style, SvgAttributes& own,
               std::string& transform) {
        for (const SvgDeclaration& declaration : declarations) {
            const std::string_view name = declaration.name, value = declaration.value;
            if (!isSvgPresentation(name)) continue;
            if (name == "transform") {
                const SvgTransform steps = readSvgTransform(value);
                style.transform = style.transform * steps.matrix;
                if (!steps.text.empty()) transform += (transform.empty() ? "" : " ") + steps.text;
                continue;
            }
            const auto length = [&] {
                const double it = svgLength(value, frame_.diagonal(), style.fontSize);
                return std::isnan(it) ? 0 : it;
            };
            if (name == "stroke-width") {
                style.strokeWidth = length();
                own.set(name, plainSvgNumber(style.strokeWidth));
            } else if (name == "stroke-dasharray") {
                style.dashes = readSvgDashes(value, frame_.diagonal(), style.fontSize);
                std::vector<std::string> lengths;
                for (const double length : style.dashes) lengths.push_back(plainSvgNumber(length));
                own.set(name,
                        solid_ || lengths.empty() ? "none" : fmt::format("{}", fmt::join(lengths, " ")));
            } else {
                if (name == "font-size") style.fontSize = std::abs(length());
                if (name == "fill") style.fill = value;
                if (name == "stroke") style.stroke = value;
                own.set(name, std::string(value));
            }
        }
    }

    void writeStyle(pugi::xml_node element, const SvgAttributes& own, const std::string& transform) {
        own.writeTo(element);
        if (!transform.empty()) element.append_attribute("transform") = transform.c_str();
    }

    void readShape(const pugi::xml_node& element, const Shape& kind, const Inherited& inherited,
                   pugi::xml_node out) {
        Inherited style = inherited;
        SvgAttributes own, geometry;
        std::string transform, points;
        const std::vector<SvgDeclaration> declarations = svgDeclarations(element);
        apply(declarations, style, own, transform);
        for (const SvgDeclaration& declaration : declarations) {
            if (declaration.inStyle || !isOneOf(kind.outline, declaration.name)) continue;
            // The rasteriser adds up a polygon's points, and keeps the last of anything else.
            if (declaration.name == "points") {
                points += std::string(declaration.value) + ' ';
            } else {
                geometry.set(declaration.name, std::string(declaration.value));
            }
        }

        const std::string_view name = kind.name;
        SvgOutline outline;
        std::size_t drawn = 0;
        if (name == "path") {
            const std::string* data = geometry.find("d");
            outline = readSvgPath(data ? *data : "");
            drawn = data ? pointsOf(*data) : 0;
            geometry.set("d", outline.text);
        } else if (name == "polyline" || name == "polygon") {
            outline = readSvgPoints(points, name == "polygon");
            drawn = pointsOf(points);
            geometry.set("points", outline.text);
        } else {
            outline = readSvgShape(name, [&](std::string_view attribute) {
                const std::string* text = geometry.find(attribute);
                const double size =
                    text ? std::abs(svgLength(*text, wholeOf(attribute, frame_), style.fontSize)) : 0;
                return std::isnan(size) ? 0 : size;
            });
        }
        pugi::xml_node shape = out.append_child(element.name());
        writeStyle(shape, own, transform);
        geometry.writeTo(shape);
        count(std::max(drawn, outline.corners), outline, style);
    }

    void count(std::size_t points, const SvgOutline& outline, const Inherited& style) {
        const auto add = [&](double shapePoints, double dashedPoints) {
            ++measure.shapes;
            measure.points = std::max(measure.points, static_cast<std::size_t>(std::min(shapePoints, 1e18)));
            measure.intricacy += shapePoints * shapePoints;
            measure.dashedIntricacy += dashedPoints * dashedPoints;
        };
        const auto fillPoints = static_cast<double>(points);
        add(fillPoints, fillPoints);
        gradientPaints_ += style.fill.starts_with("url(") ? 1 : 0;
        if (style.stroke == "none") return;
        gradientPaints_ += style.stroke.starts_with("url(") ? 1 : 0;

        // Every join and every end may be rounded, and each takes as many lines as the stroke is wide. Two of
        // them are the outline's own.
        const double width =
            bound(std::abs(style.strokeWidth) * style.transform.stretch() * frame_.scale(true));
        const double divisions = roundDivisions(width);
        const auto subpaths = static_cast<double>(outline.subpaths);
        const double turns = static_cast<double>(outline.corners) + 2 * subpaths;
        const double solid = 2 * fillPoints + turns * (divisions - 2);
        // Dashes side by side cost far less than as many crossing lines, as each is short: rounded or not,
        // the two ends of one count as a quarter of a point for every two lines they are rounded with.
        const double dashes = bound(dashesOf(outline, style));
        measure.dashes += dashes;
        add(solid, solid + dashes * divisions / 4);
    }

    // How many dashes the rasteriser strokes, which is the most when it stretches the shape one way more than
    // it scales the pattern.
    double dashesOf(const SvgOutline& outline, const Inherited& style) {
        const std::vector<double>& lengths = style.dashes;
        const double patternScale = style.transform.widthScale();
        if (lengths.empty() || patternScale == 0) return 0;
        const double repeat = lengths.size() % 2 == 1 ? 2 : 1;
        const double period = repeat * std::accumulate(lengths.begin(), lengths.end(), 0.0);
        const double stretch =
            style.transform.stretch() / patternScale * frame_.scale(true) / frame_.scale(false);
        const auto subpaths = static_cast<double>(outline.subpaths);
        const double ends =
            repeat * static_cast<double>(lengths.size()) * (stretch * outline.length / period + 2 * subpaths);

        const double reach =
            frame_.scale(true) * (style.transform.stretch() * outline.reach + style.transform.shift()) +
            frame_.shift();
        const double longest = *std::ranges::max_element(lengths) * patternScale * frame_.scale(false);
        if (!(longest >= reach * kFinestDash)) measure.fineDashes = true;
        return ends / 2 + subpaths;
    }

    // Each paint copies the stops of its gradient, which the rasteriser finds by looking through them all,
    // and again for each gradient that it takes its stops from, up to 33 times.
    void finish() {
        constexpr double kMostLinks = 33;
        const auto gradients = static_cast<double>(gradientStops_.size());
        measure.gradientStops = gradientPaints_ * static_cast<double>(measure.mostStops);
        measure.gradientSearches = gradientPaints_ * gradients * (1 + std::min(kMostLinks, linkedGradients_));
    }

    const SvgFrame& frame_;
    bool solid_;
    std::vector<std::size_t> gradientStops_;
    double gradientPaints_ = 0;
    double linkedGradients_ = 0;  // that take their stops from another
};

}  // namespace

PictureMeasure readSvg(const pugi::xml_node& svg, const SvgFrame& frame, pugi::xml_node out, bool solid) {
    Reader reader(frame, solid);
    reader.readOuter(svg, out);
    reader.measure.size = frame.size;
    return reader.measure;
}

}  // namespace gloam
