#pragma once

#include <optional>

#include "platform/engine.h"
#include "platform/math.h"

class Camera;

// Conversions between screen pixels and UI rectangles. A null camera stands for an overlay canvas.
namespace RectTransformUtility {

// The camera of the canvas a transform is under; null under an overlay canvas or under none.
Camera* CameraOf(const Transform& transform);

Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint);
// The point on the rectangle's plane.
Vector3 ScreenPointToWorldPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera);
// Measured from the rectangle's pivot; nothing when it is scaled to zero.
std::optional<Vector2> ScreenPointToLocalPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera);
bool ContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera);

// The screen pixels a rectangle covers, through its own canvas's camera.
Rect ScreenRect(const RectTransform& rect);

}  // namespace RectTransformUtility
