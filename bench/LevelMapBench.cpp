#include <benchmark/benchmark.h>

#include "home/CanvasHome.h"
#include "home/map/LevelTree.h"
#include "platform/render.h"
#include "tests/support/GameWorld.h"

namespace {

constexpr double FoldsBegin = 0.5;     // the cleared room starts to fold on
constexpr double ShockwaveEnds = 3.5;  // the colour-up has faded out with its shockwave

void LaunchToMap(GameWorld& world, bool isSticking) {
    world.LaunchToHome(8, [=](GamePref& pref) { pref.IsLTSticking = isSticking; });
}

// A rebuild of the map at home, once its steps are pooled and their pictures loaded.
void LevelTreeInitOnAWarmPool(benchmark::State& state) {
    GameWorld world;
    LaunchToMap(world, false);
    world.StepSeconds(4);
    for (auto _ : state) LevelTree::Ins()->Init();
}
BENCHMARK(LevelTreeInitOnAWarmPool)->Unit(benchmark::kMillisecond);

// One 1080x1920 frame of the home screen on off-screen GL while the sticking sequence runs: the map, the fold filmed
// into its texture, the stars and the shockwave. The sequence starts again whenever it has passed its busy part.
void HomeFrameDuringTheStickingSequence(benchmark::State& state) {
    GameWorld world;
    LaunchToMap(world, false);
    world.StepSeconds(4);
    Display::Open(DisplayKind::Offscreen);
    Display::DrawEveryFrame();
    double start = 0;
    const auto restart = [&] {
        GamePref::Ins().IsLTSticking = true;
        CanvasHome::Ins()->Init();
        start = Time::Time();
        world.StepSeconds(FoldsBegin);
    };
    restart();
    for (auto _ : state) {
        if (Time::Time() - start > ShockwaveEnds) {
            state.PauseTiming();
            restart();
            state.ResumeTiming();
        }
        world.Step();
        ScreenCapture::Read(0, 0, 1, 1);
    }
}
BENCHMARK(HomeFrameDuringTheStickingSequence)->Unit(benchmark::kMillisecond);

}  // namespace
