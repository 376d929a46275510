/*
 * Holds a stack of clean-ups that is unwound from the top until empty.
 */
#include "platform/engine/RunState.h"

#include <vector>

namespace {

std::vector<std::function<void()>>& CleanUps() {
    static std::vector<std::function<void()>> cleanUps;
    return cleanUps;
}

}  // namespace

void RunStates::AtEnd(std::function<void()> cleanUp) { CleanUps().push_back(std::move(cleanUp)); }

void RunStates::EndAll() {
    while (!CleanUps().empty()) {
        // Taken off the list first, so one registered during the call runs next.
        const auto cleanUp = std::move(CleanUps().back());
        CleanUps().pop_back();
        cleanUp();
    }
}
