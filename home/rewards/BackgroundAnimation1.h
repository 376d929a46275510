#pragma once

#include "home/rewards/BackgroundAnimation.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace Dravik::Toolkit {

// A group that fades in and out.
class BackgroundAnimation1 final : public BackgroundAnimation {
public:
    // Set by the scene builder.
    float duration = 0.5f;
    Ref<CanvasGroup> canvasGroup;

    void Init() override;
    void Open() override;
    void Close() override;

private:
    // Made at first use, and kept to be played again.
    void FadeTo(Tween& tween, float alpha);

    Tween openTween;
    Tween closeTween;
};

}  // namespace Dravik::Toolkit
