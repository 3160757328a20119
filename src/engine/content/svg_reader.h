#pragma once

#include <array>
#include <optional>
#include <pugixml.hpp>

#include "engine/content/picture_measure.h"

namespace gloam {

// How an SVG's outermost element maps its units to the picture's pixels.
struct SvgFrame {
    Vec2 size{0};
    std::optional<std::array<float, 4>> viewBox;  // left, top, width, height

    // The most or the least that a unit across or up is drawn with.
    double scale(bool most) const;
    double width() const { return viewBox ? (*viewBox)[2] : size.x; }
    double height() const { return viewBox ? (*viewBox)[3] : size.y; }
    // What a percentage of a length that is neither across nor up is of.
    double diagonal() const;
    // How far from its origin the frame may move a point.
    double shift() const;
};

// Reads an SVG's outermost element as the rasteriser draws it: what that costs and, unless `out` is null,
// the same written anew into `out`, with only what the rasteriser reads as it is read here. `solid` strokes
// are written without their dashes.
PictureMeasure readSvg(const pugi::xml_node& svg, const SvgFrame& frame, pugi::xml_node out, bool solid);

}  // namespace gloam
