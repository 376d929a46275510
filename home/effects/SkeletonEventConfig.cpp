/*
 * Raises the first config whose name equals the event's, or nothing when none does. Listen adds
 * and removes the handler with a delegate built from the same object and method, and ignores a
 * null player.
 */
#include "home/effects/SkeletonEventConfig.h"

#include <algorithm>

void SkeletonEventConfig::RaiseFirst(std::span<const SkeletonEventConfig> configs, const AnimationEvent& event) {
    const auto found = std::ranges::find(configs, event.Name, &SkeletonEventConfig::EventName);
    if (found != configs.end()) found->OnEvent.Invoke();
}

void SkeletonEventListener::Listen(SkeletonPlayer* player, bool listen) {
    if (!player) return;
    const Delegate<const AnimationEvent&> handler{this, &SkeletonEventListener::OnSkeletonEvent};
    if (listen) {
        player->State().OnEvent().Add(handler);
    } else {
        player->State().OnEvent().Remove(handler);
    }
}
