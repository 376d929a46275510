/*
 * Gives each kind of step its two halves: SetStart writes the start value to a target at once, and
 * TweenToEnd starts a tween that lasts the step's duration.
 */
#include "shell/animator/AnimationSteps.h"

namespace Dravik::Toolkit {

void FadeCanvasGroup::SetStart(CanvasGroup& group) const { group.SetAlpha(start); }

void FadeCanvasGroup::TweenToEnd(CanvasGroup& group) const { Tweens::Fade(group, end, Duration()).SetEase(ease); }

// Replaces the alpha alone, so the graphic keeps its own colour.
void FadeGraphic::SetStart(Graphic& graphic) const { graphic.SetColor(graphic.GetColor().WithAlpha(start)); }

void FadeGraphic::TweenToEnd(Graphic& graphic) const { Tweens::Fade(graphic, end, Duration()).SetEase(ease); }

void MoveAnchorPosition::SetStart(RectTransform& rt) const { rt.SetAnchoredPosition(start); }

void MoveAnchorPosition::TweenToEnd(RectTransform& rt) const { Tweens::AnchorPos(rt, end, Duration()).SetEase(ease); }

void RotateTransform::SetStart(Transform& transform) const { transform.SetLocalEulerAngles(start); }

void RotateTransform::TweenToEnd(Transform& transform) const {
    Tweens::Rotate(transform, end, Duration(), rotateMode).SetEase(ease);
}

void ScaleTransform::SetStart(Transform& transform) const { transform.SetLocalScale(start); }

void ScaleTransform::TweenToEnd(Transform& transform) const {
    const Tween tween = Tweens::Scale(transform, end, Duration());
    // The curve and the named ease exclude each other: with isCustomEase set, the step's ease is
    // ignored.
    isCustomEase ? tween.SetEase(customEase) : tween.SetEase(ease);
}

}  // namespace Dravik::Toolkit
