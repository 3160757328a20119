#pragma once

#include "engine/world/kind.h"

namespace gloam {

// Every kind of component that the game has.
Kinds allKinds();

}  // namespace gloam
