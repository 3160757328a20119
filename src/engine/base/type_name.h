#pragma once

#include <string_view>

namespace gloam {

// A class's own name without its namespaces, as the compiler spells it.
template <class T>
constexpr std::string_view typeName() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("T = ") + 4);
    text = text.substr(0, text.find_first_of(";]"));
    const auto scope = text.rfind(':');
    return scope == std::string_view::npos ? text : text.substr(scope + 1);
}

// Tells types apart by a plain pointer comparison.
using TypeId = const void*;

template <class T>
inline constexpr char kTypeMark = 0;

template <class T>
constexpr TypeId typeId() {
    return &kTypeMark<T>;
}

}  // namespace gloam
