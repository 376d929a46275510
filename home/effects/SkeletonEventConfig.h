#pragma once

#include <span>
#include <string>

#include "platform/animation.h"
#include "platform/ui.h"

// A skeleton event's name and what it sets off.
struct SkeletonEventConfig {
    std::string EventName;
    ControlEvent<> OnEvent;

    // Raises the first config named as the event; later ones of that name never are.
    static void RaiseFirst(std::span<const SkeletonEventConfig> configs, const AnimationEvent& event);
};

// Hears the events of a skeleton while it is listening.
class SkeletonEventListener : public Component {
protected:
    void Listen(SkeletonPlayer* player, bool listen);
    virtual void OnSkeletonEvent(const AnimationEvent& event) = 0;
};
