#pragma once

#include "engine/engine.h"

namespace gloam {

// Switch components that content names by kind, in the order given. An unset object is skipped, and so is a
// kind that it does not carry.
inline void enableNamed(const Ref<Object>& carrier, std::string_view kind) {
    if (carrier) enable(carrier->get(kind));
}

inline void disableNamed(const Ref<Object>& carrier, std::string_view kind) {
    if (carrier) disable(carrier->get(kind));
}

inline void enableNamed(const Ref<Object>& carrier, const std::vector<std::string>& kinds) {
    for (const std::string& kind : kinds) enableNamed(carrier, kind);
}

inline void disableNamed(const Ref<Object>& carrier, const std::vector<std::string>& kinds) {
    for (const std::string& kind : kinds) disableNamed(carrier, kind);
}

}  // namespace gloam
