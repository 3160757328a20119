#pragma once

#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gloam {

// What an SVG element says, as the rasteriser reads it: its attributes in their order, with what `style`
// holds in its place. A declaration of `style` within a style is read as one in its turn.
struct SvgDeclaration {
    std::string_view name, value;
    bool inStyle = false;
};
std::vector<SvgDeclaration> svgDeclarations(const pugi::xml_node& element);

// Whether the rasteriser reads a name wherever it is written, in an attribute or a style, and passes it on to
// what the element holds.
bool isSvgPresentation(std::string_view name);

// The last value of each name, in the order of the first, as the rasteriser keeps them.
class SvgAttributes {
public:
    void set(std::string_view name, std::string value);
    const std::string* find(std::string_view name) const;
    // As attributes of an element that the rasteriser reads, where a '>' would end the element.
    void writeTo(pugi::xml_node element) const;

private:
    std::vector<std::pair<std::string_view, std::string>> values_;
};

}  // namespace gloam
