/*
 * Times one world step with 1000 bare components, 200 of them being moved by tweens.
 */
#include <benchmark/benchmark.h>

#include "platform/tween.h"
#include "tests/support/TestWorld.h"

static void FrameOf1000IdleComponentsAnd200Tweens(benchmark::State& state) {
    TestWorld world;
    for (int i = 0; i < 1000; ++i) {
        Transform& transform = world.Spawn<Component>().GetTransform();
        // Looped without end, so the tweens are still at work however many frames are timed.
        if (i < 200) Tweens::Move(transform, {5.0f, 5.0f}, 1.0f).SetLoops(-1, LoopType::Yoyo);
    }
    for (auto _ : state) world.Step();
}
BENCHMARK(FrameOf1000IdleComponentsAnd200Tweens)->Unit(benchmark::kMicrosecond);
