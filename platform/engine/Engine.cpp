#include "platform/engine/Engine.h"

#include <malloc.h>

#include <cerrno>
#include <cstring>

#include "platform/engine/FrameClock.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/RunState.h"
#include "platform/engine/Scenes.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/tasks/CoroutineScheduler.h"

namespace {
// Pictures and decoded sounds come and go in blocks of megabytes. Above this size a block is the system's from its
// allocation to its release, so the heap does not stay as large as the run's fullest moment.
constexpr int LargeBlockBytes = 1 << 20;
}  // namespace

Engine::Engine(EngineOptions options) {
    // State that was touched outside any run must not leak into this one.
    RunStates::EndAll();
    mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);

    if (!options.dataFolder.empty() && !OwnFolder::Open(options.dataFolder))
        Log::Error("Cannot make the data folder " + options.dataFolder + ": " + std::strerror(errno));

    auto& clock = RunState<FrameClock>();
    clock.isStepped = options.fixedDelta.has_value();
    // Code that runs before the first frame sees a frame of the usual length.
    clock.delta = clock.unscaledDelta = options.fixedDelta.value_or(0.0);
    RunState<EngineOptions>() = std::move(options);
}

Engine::~Engine() {
    RunState<World>().DestroyAll();
    RunState<CoroutineScheduler>().StopAll();
    RunStates::EndAll();
}

void Engine::Step(std::optional<double> delta) {
    auto& world = RunState<World>();
    auto& coroutines = RunState<CoroutineScheduler>();

    FrameLoop::Run(FramePhase::PlatformEvents);
    FrameLoop::Run(FramePhase::Input);
    RunState<FrameClock>().Advance(delta ? delta : RunState<EngineOptions>().fixedDelta);
    FrameLoop::Run(FramePhase::UiEvents);
    world.RunStart();
    RunFixedSteps();
    world.RunUpdate();
    FrameLoop::Run(FramePhase::Callbacks);
    coroutines.ResumeDue(WakePoint::AfterUpdate);
    FrameLoop::Run(FramePhase::Tweens);
    world.RunLateUpdate();
    FrameLoop::Run(FramePhase::Layout);
    FrameLoop::Run(FramePhase::Draw);
    coroutines.ResumeDue(WakePoint::EndOfFrame);
    FrameLoop::Run(FramePhase::Present);
    world.FinishDestruction();
    Scenes::RunPendingLoads();
}

void Engine::Quit() {
    RunState<World>().NotifyQuit();
    RunState<World>().DestroyAll();
}

void Engine::RunFixedSteps() {
    for (; Time::HasReached(Time::Time(), fixedTime + Time::FixedDeltaTime); fixedTime += Time::FixedDeltaTime) {
        FrameLoop::Run(FramePhase::FixedUpdate);
    }
}
