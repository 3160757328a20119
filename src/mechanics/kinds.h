#pragma once

namespace gloam {

class Kinds;

void addMechanicKinds(Kinds& kinds);

}  // namespace gloam
