// Finding things in lists of records that have a `name`.
#pragma once

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/text.h"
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

// A list of named records as a file that may hold any number of them is read into it: each entry is found
// in a time that does not grow with the list. It knows of those added through it.
template <class T>
class NamedEntries {
public:
    explicit NamedEntries(std::vector<T>& list) : list_(list) {
        for (std::size_t i = 0; i < list.size(); ++i) at_.try_emplace(list[i].name, i);
    }

    std::optional<std::size_t> find(std::string_view name) const {
        const auto found = at_.find(name);
        return found == at_.end() ? std::nullopt : std::optional(found->second);
    }
    // The same. If there is none, the reader hears of it at `at`, with the nearest valid name.
    std::optional<std::size_t> find(std::string_view name, std::string_view sort, ContentReader& reader,
                                    const Node& at) const {
        if (const auto found = find(name)) return found;
        std::vector<std::string_view> valid;
        if (reader.suggests()) std::ranges::transform(list_, std::back_inserter(valid), &T::name);
        reader.error(at, noSuch(sort, name, valid));
        return std::nullopt;
    }
    // Replaces the entry of the same name where it stands, or else adds one.
    void replaceOrAdd(T entry) {
        const auto [found, isNew] = at_.try_emplace(entry.name, list_.size());
        (isNew ? list_.emplace_back() : list_[found->second]) = std::move(entry);
    }

private:
    std::vector<T>& list_;
    NameMap<std::size_t> at_;
};

}  // namespace gloam
