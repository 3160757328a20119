/*
 * Decides by prefix whether an address may be opened, and words the refusal when it may not.
 * Characters are checked first, over the whole address.
 */
#include "engine/platform/addresses.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/base/text.h"

namespace gloam {
namespace {

bool startsWithIgnoringCase(std::string_view text, std::string_view start) {
    return text.size() >= start.size() &&
           std::ranges::equal(text.substr(0, start.size()), start, {}, [](char c) {
               // Only the text is folded, so `start` must be given in lower case.
               return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
           });
}

}  // namespace

bool isWebOrMailAddress(std::string_view address) {
    // As a signed char, a byte above 0x7f would be negative and count as a control character.
    const auto unsafe = [](unsigned char c) { return c <= ' ' || c == 0x7f; };
    if (std::ranges::any_of(address, unsafe)) return false;
    // Three slashes would name a file on this machine.
    for (const std::string_view web : {"http://", "https://"}) {
        if (startsWithIgnoringCase(address, web))
            return address.size() > web.size() && address[web.size()] != '/';
    }
    constexpr std::string_view kMail = "mailto:";
    return startsWithIgnoringCase(address, kMail) && address.size() > kMail.size();
}

std::string refusedAddress(std::string_view address) {
    return fmt::format("will not open '{}': only web and mail addresses (http, https, mailto) are opened",
                       abridged(address));
}

}  // namespace gloam
