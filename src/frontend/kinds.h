#pragma once

namespace gloam {

class Kinds;

void addFrontendKinds(Kinds& kinds);

}  // namespace gloam
