#pragma once

#include "platform/ui/layout/LayoutGroup.h"

// Equal cells, filled row by row from the top left.
class GridLayoutGroup : public LayoutGroup {
public:
    void SetCellSize(Vector2 value) { ChangeSetting(cellSize, value); }
    void SetSpacing(Vector2 value) { ChangeSetting(spacing, value); }
    // 0, the default, is as many as fit.
    void SetColumnCount(int value) { ChangeSetting(columnCount, value); }

    LayoutSize MeasureLayout(Axis axis) const override;
    void ApplyLayout(Axis axis) override;

private:
    int ColumnsFor(int childCount) const;
    // The length of the block of cells that holds this many children.
    float BlockLength(Axis axis, int childCount) const;

    Vector2 cellSize{100, 100};
    Vector2 spacing;
    int columnCount = 0;
};
