/*
 * Resizes the object's own rectangle along one axis to its measured minimum or preferred length.
 */
#include "platform/ui/layout/ContentSizeFitter.h"

void ContentSizeFitter::ApplyLayout(Axis axis) {
    const FitMode mode = axis == Axis::Horizontal ? horizontalFit : verticalFit;
    if (mode == FitMode::Unconstrained) return;
    RectTransform& rect = GetRectTransform();
    const LayoutSize asked = Layout::Measure(rect, axis);
    const float length = mode == FitMode::MinSize ? asked.Min : asked.Preferred;
    // The part of the size that comes from the anchors: if they span 200 and 150 is asked for, the
    // size delta becomes -50.
    const float anchoredLength = Along(rect.Size() - rect.SizeDelta(), axis);
    rect.SetSizeDelta(With(rect.SizeDelta(), axis, length - anchoredLength));
}
