#pragma once

namespace gloam {

class Kinds;

void addCinematicKinds(Kinds& kinds);

}  // namespace gloam
