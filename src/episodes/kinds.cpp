#include "episodes/kinds.h"

namespace gloam {

void addEpisodeKinds(Kinds&) {}

}  // namespace gloam
