#pragma once

#include "platform/ui/layout/LayoutGroup.h"

// A row or a column. By default its children keep their own sizes and are packed together.
class LinearLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return spacing; }
    void SetSpacing(float value) { ChangeSetting(spacing, value); }

    // Whether the group sizes its children, from what they ask for.
    void SetControlChildSize(bool width, bool height);
    // Whether spare room is shared among all children, flexible or not.
    void SetForceExpand(bool width, bool height);

    LayoutSize MeasureLayout(Axis axis) const override;
    void ApplyLayout(Axis axis) override;

protected:
    explicit LinearLayoutGroup(Axis direction) : direction(direction) {}

private:
    struct AxisRule {
        bool ControlSize = false;
        bool ForceExpand = false;
    };

    const AxisRule& RuleFor(Axis axis) const { return axis == Axis::Horizontal ? horizontal : vertical; }
    LayoutSize MeasureChild(const RectTransform& child, Axis axis) const;
    void LineUp();
    void AlignAcross(Axis axis);
    void PlaceInCell(RectTransform& child, Axis axis, float start, float length) const;

    Axis direction;
    float spacing = 0;
    AxisRule horizontal;
    AxisRule vertical;
};

// Left to right.
class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(Axis::Horizontal) {}
};

// Top to bottom.
class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(Axis::Vertical) {}
};
