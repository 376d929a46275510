#pragma once

#include "platform/engine.h"

// Back to front.
enum class SortingLayer { Background, Default, Foreground, UI, Top };

// A component with a place in the drawing order: sorting layer, then sorting order, then hierarchy order.
class Sortable : public Component {
public:
    SortingLayer GetSortingLayer() const { return sortingLayer; }
    void SetSortingLayer(SortingLayer value) { sortingLayer = value; }
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value) { sortingOrder = value; }

private:
    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;
};
