#include "components/kinds.h"

namespace gloam {

void addComponentKinds(Kinds&) {}

}  // namespace gloam
