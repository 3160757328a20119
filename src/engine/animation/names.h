// Finding things in lists of records that have a `name`.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/reader.h"

namespace gloam {

// The entry's index. If there is none, complain(problem) hears of it, with the nearest valid name.
template <class T>
std::optional<std::size_t> findNamed(const std::vector<T>& list, std::string_view sort, std::string_view name,
                                     auto complain) {
    const auto found = std::ranges::find(list, name, &T::name);
    if (found != list.end()) return found - list.begin();
    std::vector<std::string_view> valid;
    for (const T& entry : list) valid.push_back(entry.name);
    complain(noSuch(sort, name, valid));
    return std::nullopt;
}

// Replaces the entry of the same name where it stands, or else adds one.
template <class T>
void replaceOrAdd(std::vector<T>& list, T entry) {
    const auto found = std::ranges::find(list, entry.name, &T::name);
    (found == list.end() ? list.emplace_back() : *found) = std::move(entry);
}

}  // namespace gloam
