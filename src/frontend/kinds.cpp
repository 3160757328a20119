#include "frontend/kinds.h"

namespace gloam {

void addFrontendKinds(Kinds&) {}

}  // namespace gloam
