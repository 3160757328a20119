#include "cinematics/kinds.h"

namespace gloam {

void addCinematicKinds(Kinds&) {}

}  // namespace gloam
