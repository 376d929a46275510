/*
 * Passes events of skeletal animations on to configured listeners, for players and for graphics.
 * Each handler starts and stops listening in a matching pair of lifecycle methods. The single
 * handlers compare the event with one name, while the plural ones hand it to SkeletonEventConfig
 * with their list.
 */
#include "home/effects/SkeletalEventHandlers.h"

void SkeletalAnimationEventHandler::OnEnable() { Listen(animationPlayer, true); }

void SkeletalAnimationEventHandler::OnDisable() { Listen(animationPlayer, false); }

void SkeletalAnimationEventHandlers::OnEnable() { Listen(animationPlayer, true); }

void SkeletalAnimationEventHandlers::OnDisable() { Listen(animationPlayer, false); }

void SkeletalAnimationEventHandlers::OnSkeletonEvent(const AnimationEvent& event) {
    SkeletonEventConfig::RaiseFirst(eventConfigs, event);
}

// Unlike the other three, this one listens from Awake to OnDestroy, so disabling the component
// does not stop it.
void SkeletalGraphicEventHandler::Awake() { Listen(animationGraphic.Get(), true); }

void SkeletalGraphicEventHandler::OnDestroy() { Listen(animationGraphic.Get(), false); }

void SkeletalGraphicEventHandlers::OnEnable() { Listen(animationGraphic, true); }

void SkeletalGraphicEventHandlers::OnDisable() { Listen(animationGraphic, false); }

void SkeletalGraphicEventHandlers::OnSkeletonEvent(const AnimationEvent& event) {
    SkeletonEventConfig::RaiseFirst(eventConfigs, event);
}

void SkeletalAnimationEventHandler::OnSkeletonEvent(const AnimationEvent& event) {
    // Only an exact match of the name counts; other events are dropped silently.
    if (event.Name == eventName) onEvent.Invoke();
}

void SkeletalGraphicEventHandler::OnSkeletonEvent(const AnimationEvent& event) {
    if (event.Name == eventName) onEvent.Invoke();
}
