#pragma once

namespace gloam {

class Kinds;

void addComponentKinds(Kinds& kinds);

}  // namespace gloam
