#pragma once

namespace gloam {

class Kinds;

void addCoreKinds(Kinds& kinds);

}  // namespace gloam
