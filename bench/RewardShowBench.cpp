#include <benchmark/benchmark.h>

#include "home/CanvasHome.h"
#include "platform/render.h"
#include "tests/support/GameWorld.h"

namespace {

// The home screen while a show of three rewards pops up and flies, one show after another, drawn every frame.
void FrameOfTheHomeScreenDuringARewardShow(benchmark::State& state) {
    GameWorld world;
    Display::Open(DisplayKind::Offscreen);
    Display::DrawEveryFrame();
    world.LaunchToHome(3);
    Dravik::Toolkit::RewardAnimator& show = CanvasHome::Ins()->RewardAnimator();
    bool isOver = true;
    for (auto _ : state) {
        if (isOver) {
            isOver = false;
            show.Init();
            for (RewardType type : {RewardType::Coin, RewardType::Booster1, RewardType::Ticket}) {
                show.Add(static_cast<int>(type), 10, {});
            }
            show.Play();
            show.OnComplete([&] { isOver = true; });
            // Tapped at once, so that every frame pops or flies.
            show.Trigger();
        }
        world.Step();
    }
}
BENCHMARK(FrameOfTheHomeScreenDuringARewardShow)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
