/*
 * Declares setters for single coordinates of a transform or an interface rectangle, along with a
 * world scale setter and a way to clear children. The setters write straight to the object passed
 * in and return nothing.
 */
#pragma once

#include "platform/engine.h"

// Each setter changes one coordinate and keeps the others.
namespace TransformExtensions {

void SetPositionX(Transform& transform, float value);
void SetPositionY(Transform& transform, float value);
void SetPositionZ(Transform& transform, float value);
// Measured from the parent, unlike the three above.
void SetLocalPositionX(Transform& transform, float value);
void SetLocalPositionY(Transform& transform, float value);
void SetLocalPositionZ(Transform& transform, float value);
// Replaces one world Euler angle; the local forms that follow do the same against the parent.
void SetRotationX(Transform& transform, float value);
void SetRotationY(Transform& transform, float value);
void SetRotationZ(Transform& transform, float value);
void SetLocalRotationX(Transform& transform, float value);
void SetLocalRotationY(Transform& transform, float value);
void SetLocalRotationZ(Transform& transform, float value);
void SetLocalScaleX(Transform& transform, float value);
void SetLocalScaleY(Transform& transform, float value);
void SetLocalScaleZ(Transform& transform, float value);
void SetAnchorPosX(RectTransform& rect, float value);
void SetAnchorPosY(RectTransform& rect, float value);
// The size delta is relative to the anchors, so it equals the width or height just when the
// anchors coincide on that axis.
void SetSizeDeltaX(RectTransform& rect, float value);
void SetSizeDeltaY(RectTransform& rect, float value);
// Anchors are fractions of the parent's rectangle, from 0 to 1 within it.
void SetAnchorMinX(RectTransform& rect, float value);
void SetAnchorMinY(RectTransform& rect, float value);
void SetAnchorMaxX(RectTransform& rect, float value);
void SetAnchorMaxY(RectTransform& rect, float value);

// A positive value moves the edge inward.
void SetLeft(RectTransform& rect, float value);
void SetBottom(RectTransform& rect, float value);
void SetRight(RectTransform& rect, float value);
void SetTop(RectTransform& rect, float value);

// Sets the local scale so that the scale in the world comes out as given; the parents' scale must
// be nonzero on each axis.
void SetGlobalScale(Transform& transform, Vector3 globalScale);
void DestroyChildren(Transform& transform);

}  // namespace TransformExtensions
