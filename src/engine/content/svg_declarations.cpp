/*
 * Flattens an element's attributes and the contents of its style into one ordered list of
 * declarations, and offers a small ordered map to collect the values worth keeping and write them
 * to another element. The declarations and the map's names are views into the source text, so the
 * parsed document must outlive both; the map's values are its own copies.
 */
#include "engine/content/svg_declarations.h"

#include <algorithm>
#include <array>

#include "engine/base/text.h"

namespace gloam {
namespace {

// The count has to equal the number of names. A larger one would leave empty entries, and
// isSvgPresentation would then accept an empty name.
constexpr std::array<std::string_view, 19> kPresentation{"display",
                                                         "fill",
                                                         "opacity",
                                                         "fill-opacity",
                                                         "stroke",
                                                         "stroke-width",
                                                         "stroke-dasharray",
                                                         "stroke-dashoffset",
                                                         "stroke-opacity",
                                                         "stroke-miterlimit",
                                                         "stroke-linejoin",
                                                         "stroke-linecap",
                                                         "fill-rule",
                                                         "font-size",
                                                         "transform",
                                                         "stop-color",
                                                         "stop-opacity",
                                                         "offset",
                                                         "id"};

void addStyle(std::string_view style, std::vector<SvgDeclaration>& declarations) {
    for (std::size_t start = 0; start < style.size();) {
        const std::size_t end = std::min(style.find(';', start), style.size());
        std::string_view part = style.substr(start, end - start);
        start = end + 1;
        // Repeats only to unwrap a nested style: "style:fill:red" leaves "fill:red", which then
        // gives fill with the value red. Each turn drops at least the word itself, so the loop
        // ends.
        for (;;) {
            const std::size_t colon = std::min(part.find(':'), part.size());
            const std::string_view name = trimmed(part.substr(0, colon));
            // Starts at the colon so that the loop below can strip repeated ones, as in "fill::
            // red". Without a colon the value is empty, and the name is still declared.
            std::string_view value = part.substr(colon);
            while (value.starts_with(':')) value = trimmed(value.substr(1));
            if (name != "style") {
                if (!name.empty()) declarations.push_back({name, value, true});
                break;
            }
            part = value;
        }
    }
}

}  // namespace

std::vector<SvgDeclaration> svgDeclarations(const pugi::xml_node& element) {
    std::vector<SvgDeclaration> declarations;
    for (const pugi::xml_attribute& attribute : element.attributes()) {
        const std::string_view name = attribute.name(), value = attribute.value();
        if (name == "style") {
            addStyle(value, declarations);
        } else {
            // inStyle stays false here, which is how a reader tells a real attribute from a style
            // entry; the outline of a shape is taken from the former alone.
            declarations.push_back({name, value});
        }
    }
    return declarations;
}

bool isSvgPresentation(std::string_view name) {
    return std::ranges::find(kPresentation, name) != kPresentation.end();
}

// Keeps the name as a view, so its text must outlast this object.
void SvgAttributes::set(std::string_view name, std::string value) {
    const auto found = std::ranges::find(values_, name, &std::pair<std::string_view, std::string>::first);
    if (found == values_.end()) {
        values_.emplace_back(name, std::move(value));
    } else {
        found->second = std::move(value);
    }
}

// An attribute set to an empty value still gives a pointer, and null means it was not set. The
// pointer holds until the next set, which may move the entries.
const std::string* SvgAttributes::find(std::string_view name) const {
    const auto found = std::ranges::find(values_, name, &std::pair<std::string_view, std::string>::first);
    return found == values_.end() ? nullptr : &found->second;
}

void SvgAttributes::writeTo(pugi::xml_node element) const {
    for (const auto& [name, value] : values_) {
        // The name is copied because a view cut out of a style has no terminating null. Attributes
        // are appended without looking for one of the same name already on the element.
        element.append_attribute(std::string(name).c_str()) = replaceAll(value, ">", " ").c_str();
    }
}

}  // namespace gloam
