#pragma once

#include <string>
#include <variant>

#include "engine/world/fields.h"

namespace gloam {

// A plain value as clips, buttons and the driver pass it around: none, a flag, a number or a text.
using Value = std::variant<std::monostate, bool, double, std::string>;

// What a scalar in a content file says: quotes make it a text whatever it looks like.
Value valueOf(const Node& scalar);

// Enumerations, references and assets read as their names. A record or a list has no plain value.
Value valueOf(Slot slot);

// As a script would write it: none, true, 1.5 or "text".
std::string literal(const Value& value);

// The same, with a list or a record as [a, b, c].
std::string literal(Slot slot);

}  // namespace gloam
