#pragma once

#include <benchmark/benchmark.h>

#include "harness/headless_game.h"

// The benchmarks run from the project's folder.
namespace gloam::bench {

void addCrowdBenchmarks(const Kinds& kinds);
void addGameBenchmarks(const Kinds& kinds);
void addSoundBenchmarks();

// How often this thread has called operator new.
long allocationsSoFar();

// Registers a benchmark that is timed by the wall clock, since drawing uses every core.
benchmark::internal::Benchmark* add(const std::string& name, auto run) {
    return benchmark::RegisterBenchmark(name.c_str(), run)->Unit(benchmark::kMillisecond)->UseRealTime();
}

}  // namespace gloam::bench
