#pragma once

namespace gloam {

class Kinds;

void addEpisodeKinds(Kinds& kinds);

}  // namespace gloam
