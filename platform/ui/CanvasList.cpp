/*
 * Refits the listed canvases in each frame's layout phase and puts the self-sorting ones in
 * drawing order. FitAll drops the references that have become empty; BackToFront cannot rely on
 * that having happened and checks each one itself.
 */
#include "platform/ui/CanvasList.h"

#include <algorithm>
#include <tuple>

namespace {

// Sibling indices from the root down. Compared element by element, they put a parent before its
// children and those before its next sibling: {0, 2}, {0, 2, 1}, {0, 3}.
std::vector<int> HierarchyPath(const Transform& transform) {
    std::vector<int> path = transform.Parent() ? HierarchyPath(*transform.Parent()) : std::vector<int>{};
    path.push_back(transform.SiblingIndex());
    return path;
}

auto DrawingOrder(const Canvas* canvas) {
    // False sorts before true, so overlay canvases come last, in front of the others. The
    // hierarchy only decides between equal layers and orders.
    return std::tuple(canvas->IsOverlay(), canvas->GetSortingLayer(), canvas->SortingOrder(),
                      HierarchyPath(canvas->GetTransform()));
}

}  // namespace

CanvasList::CanvasList() {
    FrameLoop::Add(FramePhase::Layout, [this] { FitAll(); });
}

void CanvasList::FitAll() {
    std::erase_if(canvases, [](const Ref<Canvas>& canvas) { return !canvas; });
    for (const Ref<Canvas>& canvas : canvases) canvas->FitToScreen();
}

std::vector<Canvas*> CanvasList::BackToFront() const {
    std::vector<Canvas*> sorted;
    for (const Ref<Canvas>& canvas : canvases) {
        if (canvas && canvas->IsActiveAndEnabled() && canvas->SortsByItself()) sorted.push_back(canvas.Get());
    }
    std::ranges::sort(sorted, {}, DrawingOrder);
    return sorted;
}
