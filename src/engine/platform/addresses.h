#pragma once

#include <string>
#include <string_view>

namespace gloam {

// Whether the system's opener may be handed this address, which content names. The opener would as gladly
// start a program or open a file, so only web and mail addresses pass: "http://" or "https://" and a host,
// or "mailto:" and someone, in either case, with no space or control character anywhere.
bool isWebOrMailAddress(std::string_view address);

// What a refusal says, naming the address.
std::string refusedAddress(std::string_view address);

}  // namespace gloam
