#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gloam {

// The values of an SVG's attributes, read as the rasteriser reads them. Where it would read a value in a way
// of its own, the picture is written out anew before it is drawn, with the value as it is read here.

// The number that starts at `at`, as the rasteriser takes one: a sign, digits, a point, digits and an
// exponent, each if there. `at` moves past it. Nothing is read, and `at` stays, where it starts otherwise.
struct SvgNumber {
    std::string_view text;  // empty when there is none
    double value = 0;       // infinite past the range of a double
};
SvgNumber readSvgNumber(std::string_view text, std::size_t& at);
// A number written so that the rasteriser reads the same from it. One that was read is written as it was,
// unless the rasteriser would cut it short, which it does past 63 characters or 18 digits in a row.
std::string plainSvgNumber(double value);
std::string plainSvgNumber(const SvgNumber& number);

constexpr double kSvgPixelsPerEm = 16;  // the rasteriser's default font size

// A length in user units: a number and then px, pt, pc, mm, cm, in, em or ex, or % of `whole`. A bare number,
// or one with any other ending, is in user units. NaN when the text does not start with a number.
double svgLength(std::string_view text, double whole, double em);
// The pixels in one of a unit: px, pt, pc, mm, cm, in, em (`em` pixels) or ex; nothing for any other.
std::optional<double> svgUnitPixels(std::string_view unit, double em);

// A dash pattern's lengths of dash and gap in turn, as many as the rasteriser holds, in user units, or none
// for a solid stroke. A pattern with a length below nought, or that is no length, is solid, as browsers draw
// it.
std::vector<double> readSvgDashes(std::string_view text, double whole, double em);

// x' = a x + c y + e, y' = b x + d y + f.
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    // This after `inner`.
    Affine operator*(const Affine& inner) const;
    // The most it lengthens any line.
    double stretch() const;
    // What the rasteriser scales a stroke's width and dashes by: the mean of the lengths of its rows.
    double widthScale() const;
    // How far it moves the origin.
    double shift() const;
};

// A transform list with the steps that the rasteriser reads as they are meant, written plainly, and what
// they make together. A step with the wrong count of numbers is left out, as the rasteriser would read it
// with numbers of its own making.
struct SvgTransform {
    Affine matrix;
    std::string text;
};
SvgTransform readSvgTransform(std::string_view text);

}  // namespace gloam
