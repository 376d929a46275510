#pragma once

#include <memory>

#include "platform/engine/RectTransform.h"
#include "platform/tween/Sequence.h"

class CanvasGroup;
class Graphic;
class Image;
class Material;
class SpriteRenderer;
enum class MaterialProperty;

enum class RotateMode {
    Shortest,
    // Runs numerically from the angles read, so whole turns are played.
    Beyond360,
    // Adds to the angles read.
    Relative,
};

// Makes tweens, which play at once, and controls them by target. A tween's target is the component it animates.
namespace Tweens {

Tween Move(Transform& transform, Vector3 end, float duration);
Tween MoveX(Transform& transform, float end, float duration);
Tween MoveY(Transform& transform, float end, float duration);
Tween MoveZ(Transform& transform, float end, float duration);
Tween LocalMove(Transform& transform, Vector3 end, float duration);
Tween Scale(Transform& transform, Vector3 end, float duration);
Tween Scale(Transform& transform, float end, float duration);
Tween Rotate(Transform& transform, Vector3 end, float duration, RotateMode mode = RotateMode::Shortest);
Tween LocalRotate(Transform& transform, Vector3 end, float duration, RotateMode mode = RotateMode::Shortest);
Tween AnchorPos(RectTransform& rect, Vector2 end, float duration);
Tween AnchorPosX(RectTransform& rect, float end, float duration);
Tween AnchorPosY(RectTransform& rect, float end, float duration);

Tween Fade(CanvasGroup& group, float end, float duration);
Tween Fade(Graphic& graphic, float end, float duration);
Tween Fade(SpriteRenderer& renderer, float end, float duration);
Tween Tint(Graphic& graphic, Color end, float duration);
Tween Tint(SpriteRenderer& renderer, Color end, float duration);
Tween FillAmount(Image& image, float end, float duration);
Tween MaterialFloat(Component& target, std::shared_ptr<Material> material, MaterialProperty property, float end,
                    float duration);

// A plain value. The target is the component that the setter writes; null makes a tween that outlives everything.
Tween Float(Component* target, float start, float end, float duration, std::function<void(float)> set);
// The same, from the value that the getter gives when the tween starts.
Tween Float(Component* target, std::function<float()> get, std::function<void(float)> set, float end, float duration);
// Rounds to the nearest.
Tween Int(Component* target, int start, int end, float duration, std::function<void(int)> set);

// A tween whose on-complete is the action, so Complete runs it at once. It has no target until it is given one.
Tween DelayedCall(float delay, Action action);
Sequence NewSequence();

void Kill(const Component& target, bool complete = false);
void KillById(std::string_view id, bool complete = false);
void Complete(const Component& target);
bool IsTweening(const Component& target);

}  // namespace Tweens
