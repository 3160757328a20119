#pragma once

namespace gloam {

class Kinds;

void addEngineKinds(Kinds& kinds);

}  // namespace gloam
