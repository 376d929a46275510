/*
 * Grows the mark, lets it stay for a moment and shrinks it, each tween started by the end of the
 * one before, then recycles it.
 */
#include "play/tray/X.h"

#include "platform/tween.h"

namespace {

constexpr float ScaleDuration = 0.5f;
constexpr float StayDuration = 0.5f;

}  // namespace

void X::Init() {
    GetTransform().SetAsFirstSibling();
    GetTransform().SetLocalScale({});
    Tweens::Scale(GetTransform(), 1.0f, ScaleDuration).SetEase(Ease::OutBack).OnComplete([this] {
        Tweens::Scale(GetTransform(), 0.0f, ScaleDuration).SetDelay(StayDuration).OnComplete([this] { Destroy(); });
    });
}

void X::Destroy() {
    Tweens::Kill(GetTransform());
    Recycle();
}
