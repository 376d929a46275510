/*
 * Animates the note as one sequence: it fades in while it moves, holds, then fades out. Showing
 * and hiding both start from the same reset.
 */
#include "home/popups/NotEnoughNote.h"

#include "core/utils/GraphicExtensions.h"
#include "platform/ui.h"

namespace {

constexpr float StartAlpha = 0.5f;
constexpr float FadeSeconds = 0.5f;
constexpr float HoldSeconds = 1;

}  // namespace

void NotEnoughNote::Hide() { Reset(0, UsualRise.x); }

void NotEnoughNote::Play(Vector2 posYRange) {
    Reset(StartAlpha, posYRange.x);
    // The move joins the first fade, so the whole run lasts 0.5 + 1 + 0.5 = 2 seconds.
    sequence = Tweens::NewSequence()
                   .Append(Tweens::Fade(*notEnoughText, 1, FadeSeconds))
                   .Join(Tweens::AnchorPosY(*notEnoughTransform, posYRange.y, FadeSeconds))
                   .AppendInterval(HoldSeconds)
                   .Append(Tweens::Fade(*notEnoughText, 0, FadeSeconds));
}

// The old sequence must die first, or it would go on overwriting the alpha and y set here.
void NotEnoughNote::Reset(float alpha, float y) {
    sequence.Kill();
    GraphicExtensions::SetAlpha(*notEnoughText, alpha);
    notEnoughTransform->SetAnchoredPosition({notEnoughTransform->AnchoredPosition().x, y});
}
