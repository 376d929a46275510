/*
 * Changes single coordinates of transforms and interface rectangles. The setters share one
 * pattern: read the whole vector, replace one component through a With helper, and write the
 * vector back. Two further functions set a scale in world terms and remove an object's children.
 */
#include "core/utils/TransformExtensions.h"

#include "core/utils/VectorExtensions.h"

namespace TransformExtensions {
namespace {

// The helpers take the vector by value and return a new one, so nothing changes until a setter
// writes it back. The getter's type picks the overload: positions, angles and scales use the
// Vector3 forms, rectangle properties the Vector2 forms.
Vector2 WithX(Vector2 vector, float x) { return {x, vector.y}; }
Vector2 WithY(Vector2 vector, float y) { return {vector.x, y}; }
Vector3 WithX(Vector3 vector, float x) { return {x, vector.y, vector.z}; }
Vector3 WithY(Vector3 vector, float y) { return {vector.x, y, vector.z}; }
Vector3 WithZ(Vector3 vector, float z) { return {vector.x, vector.y, z}; }

}  // namespace

// Works on the world position, so the parent's placement does not shift the value; the local
// setters below count from the parent.
void SetPositionX(Transform& transform, float value) { transform.SetPosition(WithX(transform.Position(), value)); }
void SetPositionY(Transform& transform, float value) { transform.SetPosition(WithY(transform.Position(), value)); }
void SetPositionZ(Transform& transform, float value) { transform.SetPosition(WithZ(transform.Position(), value)); }
void SetLocalPositionX(Transform& transform, float value) {
    transform.SetLocalPosition(WithX(transform.LocalPosition(), value));
}
void SetLocalPositionY(Transform& transform, float value) {
    transform.SetLocalPosition(WithY(transform.LocalPosition(), value));
}
void SetLocalPositionZ(Transform& transform, float value) {
    transform.SetLocalPosition(WithZ(transform.LocalPosition(), value));
}
// The rotation goes through its three Euler angles: they are read together, one is replaced, and
// the set is written back.
void SetRotationX(Transform& transform, float value) {
    transform.SetEulerAngles(WithX(transform.EulerAngles(), value));
}
void SetRotationY(Transform& transform, float value) {
    transform.SetEulerAngles(WithY(transform.EulerAngles(), value));
}
void SetRotationZ(Transform& transform, float value) {
    transform.SetEulerAngles(WithZ(transform.EulerAngles(), value));
}
void SetLocalRotationX(Transform& transform, float value) {
    transform.SetLocalEulerAngles(WithX(transform.LocalEulerAngles(), value));
}
void SetLocalRotationY(Transform& transform, float value) {
    transform.SetLocalEulerAngles(WithY(transform.LocalEulerAngles(), value));
}
void SetLocalRotationZ(Transform& transform, float value) {
    transform.SetLocalEulerAngles(WithZ(transform.LocalEulerAngles(), value));
}
void SetLocalScaleX(Transform& transform, float value) {
    transform.SetLocalScale(WithX(transform.LocalScale(), value));
}
void SetLocalScaleY(Transform& transform, float value) {
    transform.SetLocalScale(WithY(transform.LocalScale(), value));
}
void SetLocalScaleZ(Transform& transform, float value) {
    transform.SetLocalScale(WithZ(transform.LocalScale(), value));
}
// From here on the setters work on the rectangle's two-dimensional layout properties and leave its
// depth alone.
void SetAnchorPosX(RectTransform& rect, float value) {
    rect.SetAnchoredPosition(WithX(rect.AnchoredPosition(), value));
}
void SetAnchorPosY(RectTransform& rect, float value) {
    rect.SetAnchoredPosition(WithY(rect.AnchoredPosition(), value));
}
void SetSizeDeltaX(RectTransform& rect, float value) { rect.SetSizeDelta(WithX(rect.SizeDelta(), value)); }
void SetSizeDeltaY(RectTransform& rect, float value) { rect.SetSizeDelta(WithY(rect.SizeDelta(), value)); }
void SetAnchorMinX(RectTransform& rect, float value) { rect.SetAnchorMin(WithX(rect.AnchorMin(), value)); }
void SetAnchorMinY(RectTransform& rect, float value) { rect.SetAnchorMin(WithY(rect.AnchorMin(), value)); }
void SetAnchorMaxX(RectTransform& rect, float value) { rect.SetAnchorMax(WithX(rect.AnchorMax(), value)); }
void SetAnchorMaxY(RectTransform& rect, float value) { rect.SetAnchorMax(WithY(rect.AnchorMax(), value)); }
// OffsetMin is the lower left corner measured from the lower left anchor, so a positive value
// already points inward.
void SetLeft(RectTransform& rect, float value) { rect.SetOffsetMin(WithX(rect.OffsetMin(), value)); }
void SetBottom(RectTransform& rect, float value) { rect.SetOffsetMin(WithY(rect.OffsetMin(), value)); }
// OffsetMax is the upper right corner measured from the upper right anchor, where inward is
// negative. A right margin of 20 is therefore stored as x = -20.
void SetRight(RectTransform& rect, float value) { rect.SetOffsetMax(WithX(rect.OffsetMax(), -value)); }
void SetTop(RectTransform& rect, float value) { rect.SetOffsetMax(WithY(rect.OffsetMax(), -value)); }

void SetGlobalScale(Transform& transform, Vector3 globalScale) {
    // With the local scale at one, LossyScale shows what the parents alone contribute. Without
    // this step the old local scale would be counted in the division.
    transform.SetLocalScale(Vector3::One());
    // Under parents scaled by 2, a wanted scale of 6 gives a local scale of 3. The parents' scale
    // must not be zero on any axis, as the division has no guard.
    transform.SetLocalScale(VectorExtensions::Divide(globalScale, transform.LossyScale()));
}

void DestroyChildren(Transform& transform) {
    // Counts down from the last child, so the indices still to be visited stay valid even if a
    // child leaves the list at once.
    for (int i = transform.ChildCount() - 1; i >= 0; --i) Destroy(transform.GetChild(i).Object());
}

}  // namespace TransformExtensions
