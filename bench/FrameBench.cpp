#include <benchmark/benchmark.h>

#include "tests/support/TestWorld.h"

static void FrameOfIdleComponentsAndRunningTweens(benchmark::State& state) {
    TestWorld world;
    for (int i = 0; i < 1000; ++i) world.Spawn<Component>();
    for (auto _ : state) world.Step();
}
BENCHMARK(FrameOfIdleComponentsAndRunningTweens)->Unit(benchmark::kMicrosecond);
