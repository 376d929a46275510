/*
 * Turns a fraction into the bar's width, the indicator's place and the percentage on request,
 * while the loading text animates by itself in a routine started from Awake.
 */
#include "shell/startup/LoadProgress.h"

#include "core/WaitFor.h"
#include "core/utils/TransformExtensions.h"
#include "platform/text.h"
#include "platform/ui.h"

namespace {

constexpr size_t MaxDots = 3;

}  // namespace

void LoadProgress::Awake() {
    if (loadingText) StartRoutine(LoadingTextRoutine());
}

void LoadProgress::SetProgress(float progress) {
    if (progressTransform) TransformExtensions::SetSizeDeltaX(*progressTransform, progressBarWidth * progress);
    // The offset counts from the middle: at 0.25 and width 400 it is -100.
    if (indicatorTransform)
        TransformExtensions::SetAnchorPosX(*indicatorTransform, (progress - 0.5f) * progressBarWidth);
    if (percentText) percentText->SetText(Format("{0}%", Mathf::RoundToInt(progress * 100)));
}

Routine LoadProgress::LoadingTextRoutine() {
    // Three dots come first, then none, one, two and three again.
    for (size_t dots = MaxDots;; dots = (dots + 1) % (MaxDots + 1)) {
        loadingText->SetText("Loading" + std::string(dots, '.'));
        co_await WaitFor::Seconds(loadingTextInterval);
    }
}
