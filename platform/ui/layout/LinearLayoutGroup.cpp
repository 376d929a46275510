/*
 * Places children one after another along its direction and aligns each by itself across it.
 * MeasureChild is the common source of sizes: MeasureLayout combines its answers for the parent,
 * and LineUp and AlignAcross turn them into cells. PlaceInCell then either stretches the child to
 * its cell or aligns it there at its own size.
 */
#include "platform/ui/layout/LinearLayoutGroup.h"

#include <algorithm>

void LinearLayoutGroup::SetControlChildSize(bool width, bool height) {
    ChangeSetting(horizontal.ControlSize, width);
    ChangeSetting(vertical.ControlSize, height);
}

void LinearLayoutGroup::SetForceExpand(bool width, bool height) {
    ChangeSetting(horizontal.ForceExpand, width);
    ChangeSetting(vertical.ForceExpand, height);
}

LayoutSize LinearLayoutGroup::MeasureLayout(Axis axis) const {
    const std::vector<RectTransform*> children = LaidOutChildren();
    const auto combine = [&](float total, float next) {
        // Lengths add up along the direction; across it the largest child decides.
        return axis == direction ? total + next : std::max(total, next);
    };
    LayoutSize total{0, 0, 0};
    for (const RectTransform* child : children) {
        const LayoutSize size = MeasureChild(*child, axis);
        total = {combine(total.Min, size.Min), combine(total.Preferred, size.Preferred),
                 combine(total.Flexible, size.Flexible)};
    }
    const bool hasGaps = axis == direction && !children.empty();
    // The check for gaps also keeps size() - 1 from wrapping round when there are no children.
    const float fixed = TotalPadding(axis) + (hasGaps ? spacing * static_cast<float>(children.size() - 1) : 0);
    return {total.Min + fixed, total.Preferred + fixed, total.Flexible};
}

void LinearLayoutGroup::ApplyLayout(Axis axis) { axis == direction ? LineUp() : AlignAcross(axis); }

LayoutSize LinearLayoutGroup::MeasureChild(const RectTransform& child, Axis axis) const {
    const float own = Along(child.SizeDelta(), axis);
    // A child the group does not size has its own length as both minimum and preferred, so it
    // neither shrinks nor grows.
    LayoutSize size = RuleFor(axis).ControlSize ? Layout::Measure(child, axis) : LayoutSize{own, own, 0};
    // For such a child, only its cell expands.
    if (RuleFor(axis).ForceExpand) size.Flexible = std::max(size.Flexible, 1.0f);
    return size;
}

// Everyone gets the minimum, then the same share of the way to the preferred size, then the spare room by weight.
void LinearLayoutGroup::LineUp() {
    const LayoutSize total = MeasureLayout(direction);
    const float available = Along(GetRectTransform().Size(), direction);
    // Two children with minimum 50 and preferred 100, in 150 without padding or spacing, give (150
    // - 100) / (200 - 100) = 0.5, so each gets 75.
    const float growth = Mathf::InverseLerp(total.Min, total.Preferred, available);
    const float spare = std::max(available - total.Preferred, 0.0f);
    // With 60 to spare and weights 1 and 2, the children get 20 and 40 more. Without any weight
    // the room stays free, and the alignment decides where it goes.
    const float sparePerWeight = total.Flexible > 0 ? spare / total.Flexible : 0;
    const float used = Mathf::Lerp(total.Min, total.Preferred, growth) + sparePerWeight * total.Flexible;

    // The measured totals include padding, which AlignedStart adds again by itself.
    float start = AlignedStart(direction, used - TotalPadding(direction));
    for (RectTransform* child : LaidOutChildren()) {
        const LayoutSize size = MeasureChild(*child, direction);
        const float length = Mathf::Lerp(size.Min, size.Preferred, growth) + size.Flexible * sparePerWeight;
        PlaceInCell(*child, direction, start, length);
        start += length + spacing;
    }
}

void LinearLayoutGroup::AlignAcross(Axis axis) {
    const float room = InnerLength(axis);
    for (RectTransform* child : LaidOutChildren()) {
        const LayoutSize size = MeasureChild(*child, axis);
        // The minimum wins over the room: with room for 80, a child that prefers 120 gets 80, but
        // with a minimum of 100 it gets 100 and overflows.
        const float length = std::max(size.Min, size.Flexible > 0 ? room : std::min(room, size.Preferred));
        PlaceInCell(*child, axis, AlignedStart(axis, length), length);
    }
}

void LinearLayoutGroup::PlaceInCell(RectTransform& child, Axis axis, float start, float length) const {
    const float own = RuleFor(axis).ControlSize ? length : Along(child.SizeDelta(), axis);
    // A child 60 long that keeps its size in a centred cell of 100 starts 20 into it.
    Place(child, axis, start + (length - own) * SpareShare(axis), own);
}
