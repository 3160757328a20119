#pragma once

#include <fmt/core.h>

#include "engine/engine.h"

namespace gloam {

// Appends to a list that content can grow without end, such as by a clip that calls a method in a loop.
// Past `most` entries the list takes no more, and its component warns (once, as the log keeps each line
// once). Gives the new entry, or null.
template <class List, class... Entry>
typename List::value_type* appendWithin(const Component& owner, List& list, std::size_t most,
                                        std::string_view what, Entry&&... entry) {
    if (list.size() < most) return &list.emplace_back(std::forward<Entry>(entry)...);
    owner.warn(fmt::format("holds {} {}, its most, and takes no more", most, what));
    return nullptr;
}

}  // namespace gloam
