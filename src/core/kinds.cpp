#include "core/kinds.h"

namespace gloam {

void addCoreKinds(Kinds&) {}

}  // namespace gloam
