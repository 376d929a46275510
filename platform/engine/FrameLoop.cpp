#include "platform/engine/FrameLoop.h"

#include <array>
#include <list>

#include "platform/engine/RunState.h"
#include "platform/log.h"

namespace {

// Lists, because a step may be the first to use a subsystem, which then adds its own.
struct FrameSteps : std::array<std::list<std::function<void()>>, static_cast<size_t>(FramePhase::Count)> {};

auto& StepsOf(FramePhase phase) { return RunState<FrameSteps>()[static_cast<size_t>(phase)]; }

}  // namespace

void FrameLoop::Add(FramePhase phase, std::function<void()> step) { StepsOf(phase).push_back(std::move(step)); }

void FrameLoop::Run(FramePhase phase) {
    for (const auto& step : StepsOf(phase)) Log::Guarded(step);
}
