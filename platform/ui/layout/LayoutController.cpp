/*
 * Finds out which layout components are out of date and has them rebuilt before drawing. Awake
 * enters each component in a list shared by the run, and the layout step asks each active one
 * whether it NeedsRebuild. That compares the present state with the snapshot taken by MarkClean,
 * which Layout::ForceRebuild calls on everything it laid out, so one rebuild from the root also
 * settles components further down the list.
 */
#include "platform/ui/layout/LayoutController.h"

#include "platform/ui/CanvasList.h"

namespace {

// Runs the run's layout components before each frame is drawn.
struct LayoutStep {
    LayoutStep() {
        // Its step must come first: layouts depend on the canvases' sizes.
        RunState<CanvasList>();
        FrameLoop::Add(FramePhase::Layout, [this] { Run(); });
    }

    void Run() {
        // Destroyed components leave empty references, which must go before the loop dereferences
        // each entry.
        std::erase_if(Controllers, [](const Ref<LayoutController>& controller) { return !controller; });
        for (const Ref<LayoutController>& entry : Controllers) {
            const LayoutController& controller = *entry;
            if (!controller.IsActiveAndEnabled() || !controller.NeedsRebuild()) continue;
            Log::Guarded([&] { Layout::RebuildIfNeeded(controller.GetRectTransform()); });
        }
    }

    std::vector<Ref<LayoutController>> Controllers;
};

// Null for a child that takes no part in layout.
const RectTransform* ActiveRect(Transform& child) { return child.Object().ActiveSelf() ? child.AsRect() : nullptr; }

}  // namespace

bool LayoutController::NeedsRebuild() const {
    if (dirty || GetRectTransform().Size() != builtSize) return true;
    size_t count = 0;
    for (Transform* child : GetTransform().Children()) {
        const RectTransform* rect = ActiveRect(*child);
        if (!rect) continue;
        // More active children than at the last build; this also keeps the index below in range.
        if (count == builtChildren.size()) return true;
        const ChildState& built = builtChildren[count++];
        // Compared place by place, so reordered children count as a change too.
        if (built.Child.Get() != rect || built.Size != rect->SizeDelta()) return true;
    }
    return count != builtChildren.size();
}

void LayoutController::MarkClean() {
    dirty = false;
    // Must be taken after both axes are applied, or the sizes the layout itself has just set would
    // look like new changes.
    builtSize = GetRectTransform().Size();
    builtChildren.clear();
    for (Transform* child : GetTransform().Children()) {
        if (const RectTransform* rect = ActiveRect(*child)) builtChildren.push_back({rect, rect->SizeDelta()});
    }
}

void LayoutController::Awake() { RunState<LayoutStep>().Controllers.emplace_back(this); }
