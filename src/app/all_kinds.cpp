/*
 * Fills one Kinds by passing it to each module's add function in turn, then returns it by value,
 * so every call builds a fresh set.
 */
#include "app/all_kinds.h"

#include "cinematics/kinds.h"
#include "components/kinds.h"
#include "core/kinds.h"
#include "engine/kinds.h"
#include "episodes/kinds.h"
#include "frontend/kinds.h"
#include "mechanics/kinds.h"

namespace gloam {

Kinds allKinds() {
    Kinds kinds;
    addEngineKinds(kinds);
    addCoreKinds(kinds);
    addComponentKinds(kinds);
    addCinematicKinds(kinds);
    addFrontendKinds(kinds);
    addMechanicKinds(kinds);
    addEpisodeKinds(kinds);
    return kinds;
}

}  // namespace gloam
