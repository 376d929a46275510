#pragma once

#include "core/PooledComponent.h"
#include "platform/animation.h"

// The looping animation of a placed sticker.
class StickerAnim final : public PooledComponent<StickerAnim> {
public:
    static constexpr const char* AnimationName = "animation";

    // Set by the scene builder.
    SkeletalAnimation* animationPlayer = nullptr;

    void Init(SkeletonDataPtr animationDataAsset);
    void Destroy() { Recycle(); }
};
