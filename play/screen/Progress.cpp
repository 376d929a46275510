/*
 * Shows a fraction as a rounded percent and a bar width; at 0.5 the default bar is 125 wide.
 */
#include "play/screen/Progress.h"

#include "platform/text.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace {

constexpr float GlideDuration = 0.5f;

}  // namespace

void Progress::Init() {
    previousProgress = 0;
    SetProgress(0);
}

void Progress::SetProgress(float p) {
    progressText->SetText(Format("{0}%", Mathf::RoundToInt(p * 100)));
    progressTransform->SetSizeDelta({progressBarWidth * p, progressTransform->SizeDelta().y});
}

void Progress::UpdateProgress(float p) {
    Tweens::Float(this, previousProgress, p, GlideDuration, [this](float value) { SetProgress(value); });
    // Stored at once, so a call during a glide starts from that glide's target, not from the value
    // on show.
    previousProgress = p;
}
