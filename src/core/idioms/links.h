#pragma once

#include "engine/engine.h"
#include "engine/platform/addresses.h"

namespace gloam {

// In the system's browser or mail program. An empty address opens nothing; one that is neither a web nor a
// mail address is refused with a warning that names it and the component that asked.
inline void openLink(const Component& from, const std::string& address) {
    if (address.empty()) return;
    if (!isWebOrMailAddress(address)) return from.warn(refusedAddress(address));
    from.world().platform().system.openLink(address);
}

}  // namespace gloam
