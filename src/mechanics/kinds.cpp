#include "mechanics/kinds.h"

namespace gloam {

void addMechanicKinds(Kinds&) {}

}  // namespace gloam
