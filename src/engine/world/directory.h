#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/base/text.h"

namespace gloam {

class Object;

// Objects filed under a word, a name or a tag, each in the order of its creation.
class Directory {
public:
    void add(const std::string& word, Object& object) {
        if (!word.empty()) entries_[word].push_back(&object);
    }

    std::span<Object* const> operator[](std::string_view word) const {
        const auto found = entries_.find(word);
        return found == entries_.end() ? std::span<Object* const>() : found->second;
    }

    void removeIf(auto gone) {
        for (auto& [word, objects] : entries_) std::erase_if(objects, gone);
        std::erase_if(entries_, [](const auto& entry) { return entry.second.empty(); });
    }

    std::vector<std::string_view> words() const {
        std::vector<std::string_view> all;
        for (const auto& [word, objects] : entries_) all.push_back(word);
        return all;
    }

private:
    NameMap<std::vector<Object*>> entries_;
};

}  // namespace gloam
