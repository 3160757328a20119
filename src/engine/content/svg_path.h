#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace gloam {

// A path's data, or a polyline's points, as the rasteriser reads them: written plainly, and what stroking
// them costs. All lengths are in the shape's own units.
struct SvgOutline {
    std::string text;          // every command named and every number apart, as the rasteriser reads the same
    std::size_t corners = 0;   // where a segment ends, and a stroke makes a join
    std::size_t subpaths = 0;  // each stroked from its start, and capped at its ends unless closed
    double length = 0;         // no shorter than what is stroked
    double reach = 0;          // no point that is drawn lies further from the origin
};

SvgOutline readSvgPath(std::string_view data);
// A rect, circle, ellipse or line, from the sizes of the lengths in its attributes. Its text is empty.
SvgOutline readSvgShape(std::string_view shape, const std::function<double(std::string_view)>& size);
// Pairs of numbers, the last one joined back to the first when `closed`.
SvgOutline readSvgPoints(std::string_view points, bool closed);

}  // namespace gloam
