#pragma once

#include <optional>
#include <string_view>

namespace gloam {

// clang-format off
enum class Key {
    Escape,  // also the device's back key
    Menu, Space, Return, Up, Down, Left, Right,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
};
// clang-format on
inline constexpr int kKeyCount = static_cast<int>(Key::Z) + 1;

// By its name above, in either case. The arrows also answer to "UpArrow" and so on.
std::optional<Key> keyNamed(std::string_view name);

}  // namespace gloam
