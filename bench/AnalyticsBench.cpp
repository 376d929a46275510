#include <benchmark/benchmark.h>

#include "services/AnalyticsManager.h"
#include "tests/support/GameWorld.h"

namespace {

// 1,000 events through the ready sink into the event file, on the frame thread. The frame that flushes them is left
// out.
void ThousandEventsIntoTheEventFile(benchmark::State& state) {
    GameWorld world;
    world.Launch();
    world.StepUntil([] { return AnalyticsManager::Ins()->IsReady(); });
    AnalyticsManager& sink = *AnalyticsManager::Ins();
    if (!sink.IsReady()) state.SkipWithError("The analytics sink did not become ready");
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) sink.coins_earn("ingame_popup_win", "free", i);
        state.PauseTiming();
        world.Step();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}

}  // namespace

BENCHMARK(ThousandEventsIntoTheEventFile)->Unit(benchmark::kMillisecond);
