// What the readers of clips and of controllers have in common.
#pragma once

#include <string_view>

#include "engine/content/reader.h"

namespace gloam {

// Leaves the value alone when the map lacks the key.
template <class T>
void readOptional(ContentReader& reader, const Node& map, std::string_view key, T& value) {
    if (const Node* node = map.find(key)) reader.read(*node, value);
}

inline float readNotNegative(ContentReader& reader, const Node& node) {
    float number = 0;
    reader.read(node, number);
    if (number < 0) reader.mismatch(node, "a number that is not negative");
    return number;
}

// Starts an asset as a copy of the one that it uses. False if that one is faulty.
template <class T>
bool inherit(ContentReader& reader, const Node& map, T& asset) {
    const Node* use = map.find("use");
    if (!use || use->isNothing()) return true;
    const T* base = T::read(reader, *use);
    if (base) asset = *base;
    return base != nullptr;
}

}  // namespace gloam
