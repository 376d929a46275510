/*
 * Moves the two halves of the tweezers onto a lifted sticker and back to rest. MoveTo makes both
 * halves children of the sticker's holder, so they travel and scale with it, and remembers the
 * sticker; MoveBack acts only for the one remembered.
 */
#include "play/tray/Tweezers.h"

#include "core/utils/TransformExtensions.h"
#include "platform/tween.h"

namespace {

// The sticker's outline and picture lie between the two.
constexpr int FrontIndex = 0;
constexpr int BackIndex = 3;
constexpr float ReturnDuration = 0.5f;

void Grip(RectTransform& half, RectTransform& holder, int siblingIndex, float duration, Vector2 position) {
    // A withdrawal from the sticker before may still be pulling this half back to rest.
    Tweens::Kill(half);
    half.SetParent(&holder);
    half.SetSiblingIndex(siblingIndex);
    TransformExtensions::SetAnchorPosX(half, 0.0f);
    Tweens::AnchorPos(half, position, duration);
    Tweens::Scale(half, 1.0f, duration);
}

void Withdraw(RectTransform& half, Transform& rest, float delay) {
    Tweens::Kill(half);
    half.SetParent(&rest);
    Tweens::AnchorPos(half, {}, ReturnDuration).SetDelay(delay);
    // Without the delay of the move, so the half regains its size first.
    Tweens::Scale(half, 1.0f, ReturnDuration);
}

}  // namespace

void Tweezers::MoveTo(RectTransform& holder, RectTransform& sticker, float duration, Vector2 pos) {
    currentSticker = &sticker;
    Grip(*front, holder, FrontIndex, duration, pos);
    Grip(*back, holder, BackIndex, duration, pos);
}

void Tweezers::MoveBack(const RectTransform& sticker, float delay) {
    if (currentSticker != &sticker) return;
    Withdraw(*front, GetTransform(), delay);
    Withdraw(*back, GetTransform(), delay);
}
