/*
 * Converts points between screen pixels, the world and a rectangle's own units. Without a camera,
 * world and screen share the same numbers, so points pass through unchanged. Hit tests go from
 * screen to world to local, while ScreenRect goes the other way, from local corners to pixels.
 */
#include "platform/ui/RectTransformUtility.h"

#include <algorithm>

#include "platform/ui/Canvas.h"

namespace RectTransformUtility {

Camera* CameraOf(const Transform& transform) {
    const Canvas* canvas = Canvas::RootOf(transform);
    return canvas ? canvas->WorldCamera() : nullptr;
}

Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint) {
    return (camera ? camera->WorldToScreenPoint(worldPoint) : worldPoint).XY();
}

Vector3 ScreenPointToWorldPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera) {
    return {camera ? camera->ScreenToWorldPoint(screenPoint).XY() : screenPoint, rect.Position().z};
}

std::optional<Vector2> ScreenPointToLocalPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera) {
    // Solved as the screen sees the rectangle, so it also holds for one that is turning over.
    const Matrix& toWorld = rect.LocalToWorld();
    const Vector2 right = toWorld.xAxis.XY();
    const Vector2 up = toWorld.yAxis.XY();
    const float area = Vector2::Cross(right, up);
    // The axes are parallel or zero as seen on screen, for example when the rectangle is edge-on,
    // so no single local point matches and the division below would fail.
    if (area == 0) return std::nullopt;
    const Vector2 offset = (ScreenPointToWorldPoint(rect, screenPoint, camera) - toWorld.translation).XY();
    // Solves offset = x * right + y * up. With right (2, 0), up (0, 4) and offset (6, 8), the area
    // is 8 and the result is (24, 16) / 8 = (3, 2).
    return Vector2{Vector2::Cross(offset, up), Vector2::Cross(right, offset)} / area;
}

bool ContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera) {
    const std::optional<Vector2> local = ScreenPointToLocalPoint(rect, screenPoint, camera);
    return local && rect.GetRect().Contains(*local);
}

Rect ScreenRect(const RectTransform& rect) {
    const Camera* camera = CameraOf(rect);
    const auto corner = [&](float x, float y) {
        return WorldToScreenPoint(camera, rect.TransformPoint(rect.GetRect().PointAt({x, y})));
    };
    Vector2 min = corner(0, 0);
    Vector2 max = min;
    // All four corners count, since rotation or a negative scale can make any of them the
    // outermost. For a rotated rectangle the result is its bounding box, larger than the shape
    // itself.
    for (const Vector2 point : {corner(1, 0), corner(0, 1), corner(1, 1)}) {
        min = {std::min(min.x, point.x), std::min(min.y, point.y)};
        max = {std::max(max.x, point.x), std::max(max.y, point.y)};
    }
    return Rect::FromMinMax(min, max);
}

}  // namespace RectTransformUtility
