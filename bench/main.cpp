/*
 * Registers benchmarks that keep references to one Kinds, which therefore has to live until they
 * have run.
 */
#include "app/all_kinds.h"
#include "bench/bench.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const gloam::Kinds kinds = gloam::allKinds();
    gloam::bench::addGameBenchmarks(kinds);
    gloam::bench::addCrowdBenchmarks(kinds);
    gloam::bench::addSoundBenchmarks();
    benchmark::RunSpecifiedBenchmarks();
}
