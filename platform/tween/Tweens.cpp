/*
 * Builds timelines for the kinds of animation and registers them with the run's TweenRunner, which
 * owns and steps them. Whole properties go through MakeProperty and single members through
 * RunPart; both rely on MakeValue to wrap a getter and setter so that they work on TweenValue.
 * Kill, Complete and IsTweening ask the runner for the live tweens of a target, which leaves out
 * those nested in a sequence.
 */
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/RunState.h"
#include "platform/render.h"
#include "platform/tween/SequenceTimeline.h"
#include "platform/tween/TweenRunner.h"
#include "platform/tween/ValueTimeline.h"
#include "platform/ui.h"

namespace Tweens {
namespace {

// The runner keeps the tween alive; the returned handle alone would not.
Tween Run(std::shared_ptr<Timeline> tween) { return Tween(RunState<TweenRunner>().Add(std::move(tween))); }

// The type of the end value also decides what the setter receives, so it must be one that
// TweenValue converts to.
template <class Value, class Get, class Set>
std::shared_ptr<ValueTimeline> MakeValue(Component* target, Get get, Set set, Value end, float duration) {
    return std::make_shared<ValueTimeline>(
        target, [get] { return TweenValue(get()); }, [set](const TweenValue& value) { set(static_cast<Value>(value)); },
        end, duration);
}

// The accessors hold the owner's plain address, which is why the owner is also passed as the
// component that the tween dies with.
template <class Owner, class Get, class Set, class Value>
std::shared_ptr<ValueTimeline> MakeProperty(Owner& owner, Get get, Set set, Value end, float duration) {
    return MakeValue(&owner, std::bind_front(get, &owner), std::bind_front(set, &owner), end, duration);
}

// One member of a property; the others keep whatever they hold in each frame.
template <class Owner, class Get, class Set, class Value>
Tween RunPart(Owner& owner, Get get, Set set, float Value::*part, float end, float duration) {
    // Reads the whole value afresh at every write, so MoveX and MoveY can run on one transform
    // together without undoing each other.
    const auto setPart = [&owner, get, set, part](float value) {
        Value whole = (owner.*get)();
        whole.*part = value;
        (owner.*set)(whole);
    };
    return Run(MakeValue(
        &owner, [&owner, get, part] { return (owner.*get)().*part; }, setPart, end, duration));
}

// From 350 with an end of 10, Shortest turns by 20 up to 370, Beyond360 runs back by 340, and
// Relative adds 10 and ends at 360. The flags must be set before the first step, when Begin works
// out the end from them.
Tween RunRotation(std::shared_ptr<ValueTimeline> tween, RotateMode mode) {
    tween->takesShortestTurn = mode == RotateMode::Shortest;
    tween->isRelative = mode == RotateMode::Relative;
    return Run(std::move(tween));
}

// The result is a separate list of handles, so callbacks that the callers set off may add tweens
// to the runner meanwhile.
std::vector<Tween> Of(const Component& target) {
    return RunState<TweenRunner>().Select([&target](const Timeline& tween) { return tween.Targets(&target); });
}

}  // namespace

Tween Move(Transform& transform, Vector3 end, float duration) {
    return Run(MakeProperty(transform, &Transform::Position, &Transform::SetPosition, end, duration));
}

Tween MoveX(Transform& transform, float end, float duration) {
    return RunPart(transform, &Transform::Position, &Transform::SetPosition, &Vector3::x, end, duration);
}

Tween MoveY(Transform& transform, float end, float duration) {
    return RunPart(transform, &Transform::Position, &Transform::SetPosition, &Vector3::y, end, duration);
}

Tween MoveZ(Transform& transform, float end, float duration) {
    return RunPart(transform, &Transform::Position, &Transform::SetPosition, &Vector3::z, end, duration);
}

Tween LocalMove(Transform& transform, Vector3 end, float duration) {
    return Run(MakeProperty(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, end, duration));
}

Tween Scale(Transform& transform, Vector3 end, float duration) {
    return Run(MakeProperty(transform, &Transform::LocalScale, &Transform::SetLocalScale, end, duration));
}

Tween Scale(Transform& transform, float end, float duration) {
    return Scale(transform, Vector3::Uniform(end), duration);
}

Tween Rotate(Transform& transform, Vector3 end, float duration, RotateMode mode) {
    return RunRotation(MakeProperty(transform, &Transform::EulerAngles, &Transform::SetEulerAngles, end, duration),
                       mode);
}

Tween LocalRotate(Transform& transform, Vector3 end, float duration, RotateMode mode) {
    return RunRotation(
        MakeProperty(transform, &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles, end, duration), mode);
}

Tween AnchorPos(RectTransform& rect, Vector2 end, float duration) {
    return Run(
        MakeProperty(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, end, duration));
}

Tween AnchorPosX(RectTransform& rect, float end, float duration) {
    return RunPart(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, &Vector2::x, end,
                   duration);
}

Tween AnchorPosY(RectTransform& rect, float end, float duration) {
    return RunPart(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, &Vector2::y, end,
                   duration);
}

Tween Fade(CanvasGroup& group, float end, float duration) {
    return Run(MakeProperty(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, end, duration));
}

// Only alpha is changed, so other code can alter the rest of the colour meanwhile. A Tint writes
// alpha too, and of the two the one created later has the last word in each frame.
Tween Fade(Graphic& graphic, float end, float duration) {
    return RunPart(graphic, &Graphic::GetColor, &Graphic::SetColor, &Color::a, end, duration);
}

Tween Fade(SpriteRenderer& renderer, float end, float duration) {
    return RunPart(renderer, &SpriteRenderer::GetColor, &SpriteRenderer::SetColor, &Color::a, end, duration);
}

Tween Tint(Graphic& graphic, Color end, float duration) {
    return Run(MakeProperty(graphic, &Graphic::GetColor, &Graphic::SetColor, end, duration));
}

Tween Tint(SpriteRenderer& renderer, Color end, float duration) {
    return Run(MakeProperty(renderer, &SpriteRenderer::GetColor, &SpriteRenderer::SetColor, end, duration));
}

Tween FillAmount(Image& image, float end, float duration) {
    return Run(MakeProperty(image, &Image::FillAmount, &Image::SetFillAmount, end, duration));
}

// The bound functions hold the material itself, while the target only decides how long the tween
// lives and what finds it.
Tween MaterialFloat(Component& target, MaterialPtr material, MaterialProperty property, float end, float duration) {
    return Float(&target, std::bind_front(&Material::GetFloat, material, property),
                 std::bind_front(&Material::SetFloat, material, property), end, duration);
}

// A getter that gives a constant makes the fixed start fit the other overload.
Tween Float(Component* target, float start, float end, float duration, std::function<void(float)> set) {
    return Float(
        target, [start] { return start; }, std::move(set), end, duration);
}

Tween Float(Component* target, std::function<float()> get, std::function<void(float)> set, float end, float duration) {
    return Run(MakeValue(target, std::move(get), std::move(set), end, duration));
}

Tween Int(Component* target, int start, int end, float duration, std::function<void(int)> set) {
    // Works on the double channel rather than through Float, because a float cannot hold every
    // int: 16777217 would become 16777216. Halves round away from zero, so 2.5 gives 3 and -2.5
    // gives -3.
    const auto setRounded = [set](const TweenValue& value) { set(static_cast<int>(std::lround(value.channels[0]))); };
    return Run(std::make_shared<ValueTimeline>(
        target, [start] { return TweenValue(start); }, setRounded, end, duration));
}

// The wait is the duration of an otherwise empty timeline, whose end runs the action. Even with a
// wait of 0 the action runs when the tween is stepped or completed, not within this call.
Tween DelayedCall(float delay, Action action) {
    return Run(std::make_shared<Timeline>(delay)).OnComplete(std::move(action));
}

Sequence NewSequence() { return Sequence(RunState<TweenRunner>().Add(std::make_shared<SequenceTimeline>())); }

void Kill(const Component& target, bool complete) {
    for (const Tween& tween : Of(target)) tween.Kill(complete);
}

void KillById(std::string_view id, bool complete) {
    // Tweens without an id hold an empty one, so an empty search must match none of them.
    const auto hasId = [id](const Timeline& tween) { return !id.empty() && tween.id == id; };
    for (const Tween& tween : RunState<TweenRunner>().Select(hasId)) tween.Kill(complete);
}

void Complete(const Component& target) {
    for (const Tween& tween : Of(target)) tween.Complete();
}

// Paused tweens and those kept at their end do not count; one still in its delay does.
bool IsTweening(const Component& target) { return std::ranges::any_of(Of(target), &Tween::IsPlaying); }

}  // namespace Tweens
