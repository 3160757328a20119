#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gloam {

struct XmlElement {
    std::string name;
    std::map<std::string, std::string, std::less<>> attributes;
    std::string text;  // all the text inside it, its descendants' included
    std::vector<XmlElement> children;

    // Null when it has no such attribute.
    const std::string* attribute(std::string_view attributeName) const;
};

// The root element; nothing when the text is not well-formed XML.
std::optional<XmlElement> parseXml(std::string_view text);

}  // namespace gloam
