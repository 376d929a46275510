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
// into its texture, the stars and the shockwave. The sequence starts again whenever it has passed its busy part. As
// in a running game, the rasteriser draws one frame while the next is updated: the pixels are waited for once a
// sequence, inside the timing, rather than every frame. One whole sequence is played before the timing starts, so
// that art rasterised once for the run is not counted as a frame's work.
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
    world.StepSeconds(ShockwaveEnds - FoldsBegin);
    for (auto _ : state) {
        if (Time::Time() - start > ShockwaveEnds) {
            ScreenCapture::Read(0, 0, 1, 1);
            state.PauseTiming();
            restart();
            state.ResumeTiming();
        }
        world.Step();
    }
    ScreenCapture::Read(0, 0, 1, 1);
}
// Four whole sequences after the first.
BENCHMARK(HomeFrameDuringTheStickingSequence)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(static_cast<int>(4 * (ShockwaveEnds - FoldsBegin) / TestWorld::DefaultDelta));

}  // namespace
