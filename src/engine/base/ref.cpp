/*
 * Frees a reference's anchor once nothing holds it, and throws when an empty reference is
 * followed.
 */
#include "engine/base/ref.h"

#include <fmt/core.h>

#include <stdexcept>

namespace gloam {

void Referable::Anchor::free() {
    delete this;
}

void AnyRef::throwEmpty(std::string_view wanted) {
    throw std::runtime_error(fmt::format("the {} it needs is missing, unset or destroyed", wanted));
}

}  // namespace gloam
