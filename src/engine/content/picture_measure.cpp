/*
 * Finds the size and drawing cost of a picture from its bytes. A PNG needs its header alone; an
 * SVG is parsed into a document, its frame is worked out from width, height and viewBox, and
 * readSvg does the rest. Measuring and rewriting an SVG share both steps, so they see the same
 * picture. Input that cannot be parsed gives an empty measure or an empty text.
 */
#include "engine/content/picture_measure.h"

#include <array>
#include <cctype>
#include <optional>
#include <pugixml.hpp>
#include <sstream>

#include "engine/base/text.h"
#include "engine/content/svg_reader.h"
#include "engine/content/svg_values.h"

namespace gloam {
namespace {

// A length of the outermost element, such as "4cm", "12.5", "100%" or "2em", in pixels, or nothing if it is
// not one, or not above 0. `whole` is what a percentage is of.
std::optional<double> outerLength(std::string_view text, double whole) {
    text = trimmed(text);
    double scale = 1;
    if (text.ends_with('%')) {
        // "50%" of a whole of 200 gives a scale of 2, and so 100 pixels. Without a viewBox the
        // whole is 0, and a percentage counts as no length.
        scale = whole / 100;
        text.remove_suffix(1);
    } else if (text.size() >= 2 && std::isalpha(static_cast<unsigned char>(text.back())) != 0) {
        const auto unit = svgUnitPixels(text.substr(text.size() - 2), kSvgPixelsPerEm);
        if (!unit) return std::nullopt;
        scale = *unit;
        text.remove_suffix(2);
    }
    const auto number = parseNumber(text);
    // Written as !(x > 0) so that a NaN is refused too, which x <= 0 would let through.
    if (!number || !(*number * scale > 0) || !std::isfinite(*number * scale)) return std::nullopt;
    return *number * scale;
}

// `svg` is a handle into `document`, so the two are kept together and the document must live as
// long as the node is used.
struct Parsed {
    pugi::xml_document document;
    pugi::xml_node svg;
    SvgFrame frame;
};

bool parse(const std::string& text, Parsed& parsed) {
    if (!parsed.document.load_buffer(text.data(), text.size())) return false;
    parsed.svg = parsed.document.child("svg");
    if (!parsed.svg) return false;

    float left = 0, top = 0;
    // What the viewBox does not give stays 0: "0 0 100" leaves box.y at 0, and no viewBox is set
    // below.
    Vec2 box{0};
    std::istringstream(replaceAll(parsed.svg.attribute("viewBox").value(), ",", " ")) >> left >> top >>
        box.x >> box.y;
    const auto width = outerLength(parsed.svg.attribute("width").value(), box.x);
    const auto height = outerLength(parsed.svg.attribute("height").value(), box.y);
    SvgFrame& frame = parsed.frame;
    frame.size = width && height ? Vec2(static_cast<float>(*width), static_cast<float>(*height)) : box;
    // A length such as 1e39 is finite as a double but not as a float, so the size is checked again
    // after the narrowing.
    if (!std::isfinite(frame.size.x) || !std::isfinite(frame.size.y)) frame.size = Vec2(0);
    if (box.x > 0 && box.y > 0 && std::isfinite(left) && std::isfinite(top) && std::isfinite(box.x) &&
        std::isfinite(box.y)) {
        frame.viewBox = std::array{left, top, box.x, box.y};
    }
    return true;
}

}  // namespace

PictureMeasure measurePng(std::string_view header) {
    constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
    // The signature takes 8 bytes and the chunk's length 4, which puts its type at 12, the width
    // at 16 and the height at 20, ending at 24.
    if (header.size() < 24 || !header.starts_with(kSignature) || header.substr(12, 4) != "IHDR") return {};
    const auto bigEndian = [&](std::size_t at) {
        std::uint32_t value = 0;
        // Bytes are taken as unsigned, as a negative char would set the higher bits. 00 00 01 2C
        // gives 1 * 256 + 44 = 300.
        for (const unsigned char byte : header.substr(at, 4)) value = value << 8 | byte;
        return static_cast<float>(value);
    };
    return {.size = {bigEndian(16), bigEndian(20)}};
}

PictureMeasure measureSvg(const std::string& text) {
    Parsed parsed;
    if (!parse(text, parsed)) return {};
    return readSvg(parsed.svg, parsed.frame, pugi::xml_node(), false);
}

std::string drawableSvg(const std::string& text, bool solid) {
    Parsed parsed;
    if (!parse(text, parsed)) return {};
    pugi::xml_document out;
    readSvg(parsed.svg, parsed.frame, out.append_child("svg"), solid);
    std::ostringstream written;
    out.save(written, "", pugi::format_raw | pugi::format_no_declaration);
    return std::move(written).str();
}

}  // namespace gloam
