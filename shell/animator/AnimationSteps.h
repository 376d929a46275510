/*
 * Defines the animator steps that tween interface objects. A shared template holds the targets,
 * the two values and the ease, and runs Init and Play over the whole list. Each concrete step
 * supplies only how one target takes the start value and how its tween begins. Init comes before
 * Play when the start value matters; Play alone leaves from the targets' present state.
 */
#pragma once

#include <vector>

#include "platform/tween.h"
#include "platform/ui.h"
#include "shell/animator/Animation.h"

namespace Dravik::Toolkit {

// A step that takes each of its targets from one value to another. Each kind below takes one target or a list.
template <class Target, class Value, Ease UsualEase>
class TweenStep : public Animation {
public:
    // The raw pointers are turned into references held by the step, so the caller's vector may go
    // away afterwards.
    TweenStep(const std::vector<Target*>& targets, Value start, Value end, float duration = DefaultDuration,
              Ease ease = UsualEase)
        : Animation(duration), start(start), end(end), ease(ease), targets(targets.begin(), targets.end()) {}
    // Wraps the one target in a list, so the other methods need no separate case for it.
    TweenStep(Target& target, Value start, Value end, float duration = DefaultDuration, Ease ease = UsualEase)
        : TweenStep(std::vector{&target}, start, end, duration, ease) {}

    void Init() override {
        for (const Ref<Target>& target : targets) {
            // Killed before the start value is set, since a tween still running would write over
            // it. This happens even with startsInPlace.
            Tweens::Kill(*target);
            if (!startsInPlace) SetStart(*target);
        }
    }

    void Play() override {
        for (const Ref<Target>& target : targets) TweenToEnd(*target);
    }

    // These are read when Init and Play run, so they can still be changed after the step is built.
    Value start;
    Value end;
    Ease ease;
    // Ignores the start value: the targets leave from wherever they are.
    bool startsInPlace = false;

protected:
    virtual void SetStart(Target& target) const = 0;
    virtual void TweenToEnd(Target& target) const = 0;

private:
    std::vector<Ref<Target>> targets;
};

// The values are alphas: from 0 to 1 over 0.3 seconds, Init makes the group transparent and Play
// fades it in.
class FadeCanvasGroup final : public TweenStep<CanvasGroup, float, DefaultEase> {
public:
    using TweenStep::TweenStep;

private:
    void SetStart(CanvasGroup& group) const override;
    void TweenToEnd(CanvasGroup& group) const override;
};

class FadeGraphic final : public TweenStep<Graphic, float, DefaultEase> {
public:
    using TweenStep::TweenStep;

private:
    void SetStart(Graphic& graphic) const override;
    void TweenToEnd(Graphic& graphic) const override;
};

// Works on the anchored position, so the values are relative to the anchors.
class MoveAnchorPosition final : public TweenStep<RectTransform, Vector2, Ease::OutQuad> {
public:
    using TweenStep::TweenStep;

private:
    void SetStart(RectTransform& rt) const override;
    void TweenToEnd(RectTransform& rt) const override;
};

// The angles are local Euler angles in degrees.
class RotateTransform final : public TweenStep<Transform, Vector3, Ease::OutBack> {
public:
    using TweenStep::TweenStep;

    // Handed to the tween when Play runs; it has no effect on the start value.
    RotateMode rotateMode = RotateMode::Beyond360;

private:
    void SetStart(Transform& transform) const override;
    void TweenToEnd(Transform& transform) const override;
};

class ScaleTransform final : public TweenStep<Transform, Vector3, Ease::OutBack> {
public:
    using TweenStep::TweenStep;

    // Set this together with customEase; the curve alone changes nothing.
    bool isCustomEase = false;
    AnimationCurve customEase;

private:
    void SetStart(Transform& transform) const override;
    void TweenToEnd(Transform& transform) const override;
};

using FadeCanvasGroups = FadeCanvasGroup;
using FadeGraphics = FadeGraphic;
using MoveAnchorPositions = MoveAnchorPosition;
using ScaleTransforms = ScaleTransform;

}  // namespace Dravik::Toolkit
