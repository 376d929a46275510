/*
 * Keeps one endless up-and-down tween, which is built on the first Float and replayed by later
 * ones.
 */
#include "home/effects/Floating.h"

#include "platform/random.h"

void Floating::Float() {
    if (tween.IsActive()) return tween.Restart();
    RectTransform& rect = GetRectTransform();
    const float delay = isDelay ? Random::Range(0.0f, duration) : 0.0f;
    // With a distance of 20, a rectangle resting at y 100 starts at 90 and swings up to 110.
    const Vector2 lowest = rect.AnchoredPosition() - Vector2{0, distance / 2};
    rect.SetAnchoredPosition(lowest);
    tween = Tweens::AnchorPosY(rect, lowest.y + distance, duration)
                .SetEase(ease)
                .SetLoops(-1, LoopType::Yoyo)
                .SetDelay(delay)
                .SetAutoKill(false);
}

void Floating::Stop() {
    tween.Pause();
    tween.Goto(0);
}

void Floating::OnEnable() {
    if (autoStart) Float();
}
