#pragma once

#include <vector>

#include "platform/ui/Alignment.h"
#include "platform/ui/layout/LayoutController.h"

// Room kept free inside a rectangle's edges; it may be negative.
struct Padding {
    float Left = 0;
    float Right = 0;
    float Top = 0;
    float Bottom = 0;

    static Padding All(float value) { return {value, value, value, value}; }
    bool operator==(const Padding&) const = default;
};

// Places its active children. It anchors them to its top left corner, so their anchored x runs from its left edge and
// their anchored y, negative, from its top edge.
class LayoutGroup : public LayoutController, public ILayoutSource {
public:
    const Padding& GetPadding() const { return padding; }
    void SetPadding(const Padding& value) { ChangeSetting(padding, value); }

    // Upper left by default.
    void SetChildAlignment(Alignment value) { ChangeSetting(childAlignment, value); }

protected:
    std::vector<RectTransform*> LaidOutChildren() const;
    float TotalPadding(Axis axis) const;
    // The group's own length less its padding.
    float InnerLength(Axis axis) const;
    // The share of any spare room that goes before the children.
    float SpareShare(Axis axis) const { return Along(AlignmentShare(childAlignment), axis); }
    // How far from the left or top edge something of this length starts, once aligned.
    float AlignedStart(Axis axis, float length) const;
    static void Place(RectTransform& child, Axis axis, float start, float length);

private:
    Padding padding;
    Alignment childAlignment = Alignment::UpperLeft;
};
