/*
 * Holds what the concrete groups share: which children take part, how much room the padding
 * leaves, and how to position one child along one axis. Groups reckon distances from the left or
 * top edge, and Place turns them into anchored positions.
 */
#include "platform/ui/layout/LayoutGroup.h"

#include "platform/ui/layout/LayoutElement.h"

std::vector<RectTransform*> LayoutGroup::LaidOutChildren() const {
    std::vector<RectTransform*> children;
    for (Transform* child : GetTransform().Children()) {
        if (!child->AsRect() || !child->Object().ActiveSelf()) continue;
        const auto* element = child->Object().GetComponent<LayoutElement>();
        // A disabled element has no say, so its child is laid out even if it is set to be ignored.
        if (!element || !element->Enabled() || !element->IgnoreLayout()) children.push_back(child->AsRect());
    }
    return children;
}

float LayoutGroup::TotalPadding(Axis axis) const {
    return Along({padding.Left + padding.Right, padding.Top + padding.Bottom}, axis);
}

float LayoutGroup::InnerLength(Axis axis) const { return Along(GetRectTransform().Size(), axis) - TotalPadding(axis); }

float LayoutGroup::AlignedStart(Axis axis, float length) const {
    // A group 300 long with padding of 10 at each end, centring a length of 100, starts it at 10 +
    // (280 - 100) * 0.5 = 100.
    return Along({padding.Left, padding.Top}, axis) + (InnerLength(axis) - length) * SpareShare(axis);
}

void LayoutGroup::Place(RectTransform& child, Axis axis, float start, float length) {
    const Vector2 pivot = child.Pivot();
    // Anchored y is negative downwards and the pivot counts from the bottom: start 10, length 40
    // and pivot 0.5 give -30.
    const float position = axis == Axis::Horizontal ? start + length * pivot.x : -start - length * (1 - pivot.y);
    // With both anchors on one point the size delta is the size itself, so the length can be
    // written directly.
    child.SetAnchors({0, 1}, {0, 1});
    child.SetSizeDelta(With(child.SizeDelta(), axis, length));
    child.SetAnchoredPosition(With(child.AnchoredPosition(), axis, position));
}
