/*
 * Carries positions between the interface and the world by way of screen points: the first step
 * projects to the screen, the second goes from there into the target space.
 */
#include "core/utils/PositionConverter.h"

#include "platform/ui.h"

Vector3 PositionConverter::UIToWorld(const RectTransform& rect, const Camera& camera) {
    const Vector2 screenPoint = RectTransformUtility::WorldToScreenPoint(&camera, rect.Position());
    // The point is found on the rectangle's own plane; XY then drops its depth.
    return RectTransformUtility::ScreenPointToWorldPoint(rect, screenPoint, &camera).XY();
}

Vector2 PositionConverter::CameraToOverlay(const Camera& camera, Vector3 worldPosition,
                                           const RectTransform& overlayRect) {
    const Vector2 screenPoint = RectTransformUtility::WorldToScreenPoint(&camera, worldPosition);
    // No camera is passed for the rectangle, because an overlay canvas is drawn straight in screen
    // space.
    return RectTransformUtility::ScreenPointToLocalPoint(overlayRect, screenPoint, nullptr).value_or(Vector2());
}
