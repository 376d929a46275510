#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/render.h"
#include "shell/Bootstrapper.h"
#include "shell/content/Assets.h"
#include "shell/transitions/LoadSceneManager.h"
#include "tests/support/GameWorld.h"

namespace {

// The real program on a fresh data folder, up to the line that it logs once its only frame is over.
void ProcessStartToFirstFrame(benchmark::State& state, bool software) {
    setenv("BENCH_SOFTWARE", software ? "true" : "false", 1);
    for (auto _ : state) {
        const TempFolder folder;
        setenv("BENCH_PROGRAM", TALVOREN_PROGRAM, 1);
        setenv("BENCH_DATA", folder.Path().c_str(), 1);
        const auto start = std::chrono::steady_clock::now();
        std::FILE* log = popen(R"("$BENCH_PROGRAM" --headless --frames 1 --set headless.draw=true )"
                               R"(--set headless.software=$BENCH_SOFTWARE --data-dir "$BENCH_DATA" 2>&1)",
                               "r");
        for (char line[256]; log && std::fgets(line, sizeof line, log);) {
            if (!std::strstr(line, "Quit after")) continue;
            state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        if (!log || pclose(log) != 0) state.SkipWithError("The game did not start");
    }
}

// From the switch to the first drawing of the board, in a run that has shown only the home screen. The room is in the
// download cache, and the transition is left out.
void GameToUncoveredBoard(benchmark::State& state) {
    const int levelIndex = static_cast<int>(state.range(0));
    GameWorld world;
    world.LaunchToLevel(levelIndex);
    state.SetLabel(Assets::Ins()->GetLevelData(levelIndex)->RoomName);

    for (auto _ : state) {
        state.PauseTiming();
        world.Restart();
        world.LaunchToHome();
        ScreenCapture::Read(0, 0, 1, 1);
        GamePref::Ins().SelectedIndex = levelIndex;
        state.ResumeTiming();

        Bootstrapper::Ins()->Game();
        SceneObject& transition = LoadSceneManager::Ins()->Transition()->Object();
        world.StepUntil([&] { return transition.ActiveSelf(); });
        transition.SetActive(false);
        benchmark::DoNotOptimize(ScreenCapture::Read(0, 0, 1, 1));
    }
}

}  // namespace

BENCHMARK_CAPTURE(ProcessStartToFirstFrame, GL, false)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK_CAPTURE(ProcessStartToFirstFrame, Software, true)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10);
BENCHMARK(GameToUncoveredBoard)->Arg(0)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
