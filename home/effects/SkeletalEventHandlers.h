#pragma once

#include <vector>

#include "home/effects/SkeletonEventConfig.h"

// Raises `onEvent` on the world skeleton's events named `eventName`, while enabled.
class SkeletalAnimationEventHandler final : public SkeletonEventListener {
public:
    // Set by the scene builder.
    SkeletalAnimation* animationPlayer = nullptr;
    std::string eventName;
    ControlEvent<> onEvent;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnSkeletonEvent(const AnimationEvent& event) override;
};

// Raises the first config named as the world skeleton's event, while enabled.
class SkeletalAnimationEventHandlers final : public SkeletonEventListener {
public:
    // Set by the scene builder.
    SkeletalAnimation* animationPlayer = nullptr;
    std::vector<SkeletonEventConfig> eventConfigs;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnSkeletonEvent(const AnimationEvent& event) override;
};

// Raises `onEvent` on the interface skeleton's events named `eventName`, from its creation to its destruction.
class SkeletalGraphicEventHandler final : public SkeletonEventListener {
public:
    // Set by the scene builder.
    Ref<SkeletalGraphic> animationGraphic;  // may go before the handler does
    std::string eventName;
    ControlEvent<> onEvent;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnSkeletonEvent(const AnimationEvent& event) override;
};

// Raises the first config named as the interface skeleton's event, while enabled.
class SkeletalGraphicEventHandlers final : public SkeletonEventListener {
public:
    // Set by the scene builder.
    SkeletalGraphic* animationGraphic = nullptr;
    std::vector<SkeletonEventConfig> eventConfigs;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnSkeletonEvent(const AnimationEvent& event) override;
};
