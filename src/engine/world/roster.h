#pragma once

#include <vector>

#include "engine/base/ref.h"

namespace gloam {

// The components of one sort that a system looks after, in the order in which they joined. A destroyed
// one drops out by itself.
template <class T>
class Roster {
public:
    void add(T& member) { members_.emplace_back(member); }
    // The same while it holds fewer than `most`. False when full.
    bool add(T& member, std::size_t most) {
        if (members_.size() >= most) members();
        if (members_.size() >= most) return false;
        add(member);
        return true;
    }

    // Every entry is set. Go by index if the loop calls into components, which may add more.
    std::vector<Ref<T>>& members() {
        std::erase_if(members_, [](const Ref<T>& member) { return !member; });
        return members_;
    }

private:
    std::vector<Ref<T>> members_;
};

}  // namespace gloam
