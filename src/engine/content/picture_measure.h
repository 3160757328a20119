#pragma once

#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace gloam {

// What a picture will cost to decode, found from its file without decoding it.
struct PictureMeasure {
    Vec2 size{0};            // in pixels; none when the file gives no usable size
    std::size_t shapes = 0;  // of an SVG: elements that paint or blend, any of which may cover all of it
    // Of an SVG: what its most intricate shape is drawn with, its strokes solid. A stroke is a shape of its
    // own, drawn with two points for each of the shape's, and more for every turn and end that it rounds.
    std::size_t points = 0;
    // Of an SVG: the sum of the squares of its shapes' points, strokes solid. Drawing one shape takes time
    // that grows faster than its points, whatever the size it is drawn at.
    double intricacy = 0;
    // The same with the strokes dashed: a dash's ends are lines of its stroke.
    double dashedIntricacy = 0;
    double dashes = 0;        // of all its strokes
    bool fineDashes = false;  // some are too fine for the rasteriser's arithmetic where they are drawn
    // Of an SVG: the gradient stops copied into every shape and stroke that is painted with a gradient.
    double gradientStops = 0;
    std::size_t mostStops = 0;    // in one gradient, which the rasteriser sorts as it reads them
    double gradientSearches = 0;  // gradients looked at to find those that paint it
    std::size_t depth = 0;        // to which its elements are nested

    bool operator==(const PictureMeasure&) const = default;
};

// The first bytes of a PNG are enough.
PictureMeasure measurePng(std::string_view header);
// A length in the outermost element is resolved at 96 pixels to the inch and 16 to the em; a percentage is of
// the viewBox. Without both a width and a height, the viewBox is the size.
PictureMeasure measureSvg(const std::string& text);
// The SVG as measureSvg reads it, written for the rasteriser to read the same: its elements and their
// attributes alone, each once, with the size measured. `solid` strokes are drawn without their dashes.
std::string drawableSvg(const std::string& text, bool solid);

}  // namespace gloam
