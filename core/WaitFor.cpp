/*
 * Keeps one wait object per length in state shared across the run, so routines that wait equally
 * long share it.
 */
#include "core/WaitFor.h"

#include <unordered_map>

#include "platform/engine.h"

namespace {

struct WaitCache {
    static constexpr size_t InitialCapacity = 100;

    WaitForEndOfFrame endOfFrame;
    std::unordered_map<float, WaitForSeconds> waitForSecondsDict{InitialCapacity};
};

}  // namespace

const Wait* WaitFor::Seconds(float seconds) {
    if (seconds < Time::DeltaTime()) return nullptr;
    // Growing an unordered_map does not move its elements, so pointers handed out earlier stay
    // good.
    return &RunState<WaitCache>().waitForSecondsDict.try_emplace(seconds, seconds).first->second;
}

const Wait* WaitFor::EndOfFrame() { return &RunState<WaitCache>().endOfFrame; }
