#pragma once

#include "platform/engine.h"

class Image;
class SkeletalGraphic;
class SpriteRenderer;
struct RoomData;

// The backdrop of a room: a pattern over a gradient, or a fixed picture with an optional animation.
class Background final : public Component {
public:
    static constexpr const char* AnimationName = "animation";

    // Set by the scene builder.
    SpriteRenderer* patternRenderer = nullptr;
    SpriteRenderer* bgRenderer = nullptr;
    Image* fixedBgImage = nullptr;
    SkeletalGraphic* fixedBgAnimation = nullptr;
    RectTransform* bgAnimRect = nullptr;

    void Init(const RoomData& roomData);

private:
    void FitAnimationToScreen();
    void ShowGradient(const RoomData& roomData);
    void ShowFixed(const RoomData& roomData);
};
