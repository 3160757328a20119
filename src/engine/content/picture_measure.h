#pragma once

#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace gloam {

// What a picture will cost to decode, found from its file without decoding it.
struct PictureMeasure {
    Vec2 size{0};            // in pixels; none when the file gives no usable size
    std::size_t shapes = 0;  // of an SVG: elements that paint or blend, any of which may cover all of it
    std::size_t points = 0;  // of an SVG: in its most intricate shape
    // Of an SVG: the sum of the squares of its shapes' points. Drawing one shape takes time that grows
    // faster than its points, whatever the size it is drawn at.
    double intricacy = 0;
};

// The first bytes of a PNG are enough.
PictureMeasure measurePng(std::string_view header);
// A length in the outermost element is resolved as the rasteriser draws it, at 96 pixels to the inch and
// 16 to the em; a percentage is of the viewBox. Without both a width and a height, the viewBox is the size.
PictureMeasure measureSvg(const std::string& text);

}  // namespace gloam
