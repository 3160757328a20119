/*
 * Loads XML text with pugixml and copies its tree into XmlElement values, which own their strings
 * and so outlive the pugixml document.
 */
#include "engine/content/xml.h"

#include <pugixml.hpp>

namespace gloam {
namespace {

constexpr int kDeepest = 64;

// Text is joined in document order, and an attribute given twice keeps its first value. An element
// more than 64 levels below the root makes the whole parse fail, which also bounds the recursion.
bool copy(const pugi::xml_node& from, XmlElement& to, int depth) {
    if (depth > kDeepest) return false;
    to.name = from.name();
    for (const auto& attribute : from.attributes())
        to.attributes.emplace(attribute.name(), attribute.value());
    for (const pugi::xml_node& child : from.children()) {
        if (child.type() != pugi::node_element) {
            to.text += child.value();
        } else if (copy(child, to.children.emplace_back(), depth + 1)) {
            to.text += to.children.back().text;
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

const std::string* XmlElement::attribute(std::string_view attributeName) const {
    const auto found = attributes.find(attributeName);
    return found == attributes.end() ? nullptr : &found->second;
}

std::optional<XmlElement> parseXml(std::string_view text) {
    pugi::xml_document document;
    XmlElement root;
    // Without parse_ws_pcdata, text made up of blanks alone would be lost.
    if (!document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata) ||
        !copy(document.document_element(), root, 0)) {
        return std::nullopt;
    }
    return root;
}

}  // namespace gloam
