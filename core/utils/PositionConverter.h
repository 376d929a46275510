#pragma once

#include "platform/math.h"

class Camera;
class RectTransform;

namespace PositionConverter {

// Where a camera sees a UI rectangle, as a world point with z = 0.
Vector3 UIToWorld(const RectTransform& rect, const Camera& camera);

// Where a camera sees a world position, in the local space of a rectangle on an overlay canvas; zero on failure.
Vector2 CameraToOverlay(const Camera& camera, Vector3 worldPosition, const RectTransform& overlayRect);

}  // namespace PositionConverter
