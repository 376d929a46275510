/*
 * Measures and places children in equal cells, one axis at a time. Both passes get their column
 * count from ColumnsFor, which, without a fixed count, depends on the group's present width; the
 * width must therefore be settled before the height is worked out.
 */
#include "platform/ui/layout/GridLayoutGroup.h"

#include <algorithm>

LayoutSize GridLayoutGroup::MeasureLayout(Axis axis) const {
    const float length = BlockLength(axis, static_cast<int>(LaidOutChildren().size())) + TotalPadding(axis);
    return {length, length, 0};
}

void GridLayoutGroup::ApplyLayout(Axis axis) {
    const std::vector<RectTransform*> children = LaidOutChildren();
    const int count = static_cast<int>(children.size());
    const int columns = ColumnsFor(count);
    const float start = AlignedStart(axis, BlockLength(axis, count));
    for (int index = 0; index < count; ++index) {
        // With 4 columns, child 5 goes to column 1 of row 1, both counted from 0.
        const int cell = axis == Axis::Horizontal ? index % columns : index / columns;
        Place(*children[index], axis, start + static_cast<float>(cell) * Along(cellSize + spacing, axis),
              Along(cellSize, axis));
    }
}

int GridLayoutGroup::ColumnsFor(int childCount) const {
    if (columnCount > 0) return columnCount;
    constexpr float RoundingSlack = 0.01f;
    // The last cell needs no gap after it, hence the added spacing: 320 wide with cells of 100 and
    // gaps of 10 gives 330 / 110, or 3. The slack keeps a rounding error from losing that third
    // column.
    const float fitting =
        (InnerLength(Axis::Horizontal) + spacing.x + RoundingSlack) / std::max(cellSize.x + spacing.x, 1.0f);
    return std::max(1, std::min(static_cast<int>(fitting), childCount));
}

float GridLayoutGroup::BlockLength(Axis axis, int childCount) const {
    if (childCount == 0) return 0;
    const int columns = ColumnsFor(childCount);
    // Rows round up: 7 children in 3 columns take (7 + 2) / 3 = 3 rows.
    const int cells = axis == Axis::Horizontal ? std::min(columns, childCount) : (childCount + columns - 1) / columns;
    return static_cast<float>(cells) * Along(cellSize + spacing, axis) - Along(spacing, axis);
}
