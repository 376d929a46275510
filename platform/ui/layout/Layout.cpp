#include "platform/ui/layout/Layout.h"

#include <algorithm>
#include <limits>

#include "platform/ui/layout/ContentSizeFitter.h"
#include "platform/ui/layout/LayoutGroup.h"

namespace {

// The winning answer to one of the three questions of a LayoutSize.
struct Answer {
    float Value = 0;
    int Priority = std::numeric_limits<int>::min();

    void Offer(float value, int priority) {
        if (value < 0 || priority < Priority) return;
        Value = priority > Priority ? value : std::max(Value, value);
        Priority = priority;
    }
};

// The enabled layout components of a tree's active objects, parents before children.
std::vector<LayoutController*> ControllersIn(const RectTransform& rect) {
    auto controllers = rect.Object().GetComponentsInChildren<LayoutController>(true);
    std::erase_if(controllers, [&rect](const LayoutController* controller) {
        // Activity is judged from the rectangle down, so that a hidden popup can be laid out before it shows.
        for (const Transform* node = &controller->GetTransform(); node != &rect; node = node->Parent()) {
            if (!node->Object().ActiveSelf()) return true;
        }
        return !controller->Enabled();
    });
    return controllers;
}

// The outermost of the groups that, one inside the other, depend on this rectangle's size.
RectTransform& LayoutRoot(RectTransform& rect) {
    const LayoutGroup* group = rect.Parent() ? rect.Parent()->Object().GetComponent<LayoutGroup>() : nullptr;
    return group && group->Enabled() ? LayoutRoot(group->GetRectTransform()) : rect;
}

void MarkControllersDirty(const SceneObject& object) {
    for (Component* component : object.Components()) {
        if (auto* controller = dynamic_cast<LayoutController*>(component)) controller->MarkDirty();
    }
}

}  // namespace

LayoutSize Layout::Measure(const RectTransform& rect, Axis axis) {
    Answer min, preferred, flexible;
    for (const Component* component : rect.Object().Components()) {
        const auto* source = dynamic_cast<const ILayoutSource*>(component);
        if (!source || !component->Enabled()) continue;
        const LayoutSize size = source->MeasureLayout(axis);
        min.Offer(size.Min, source->LayoutPriority());
        preferred.Offer(size.Preferred, source->LayoutPriority());
        flexible.Offer(size.Flexible, source->LayoutPriority());
    }
    return {min.Value, std::max(min.Value, preferred.Value), flexible.Value};
}

void Layout::ForceRebuild(RectTransform& rect) {
    const std::vector<LayoutController*> controllers = ControllersIn(rect);
    // Widths come first, because the height of a text depends on its width.
    for (const Axis axis : BothAxes) {
        // Fitted sizes travel up the tree; then places and controlled sizes travel down.
        for (auto at = controllers.rbegin(); at != controllers.rend(); ++at) {
            if (dynamic_cast<ContentSizeFitter*>(*at)) (*at)->ApplyLayout(axis);
        }
        for (LayoutController* controller : controllers) {
            if (!dynamic_cast<ContentSizeFitter*>(controller)) controller->ApplyLayout(axis);
        }
    }
    for (LayoutController* controller : controllers) controller->MarkClean();
}

void Layout::RebuildIfNeeded(RectTransform& rect) {
    const bool needed = std::ranges::any_of(rect.Object().Components(), [](const Component* component) {
        const auto* controller = dynamic_cast<const LayoutController*>(component);
        return controller && controller->Enabled() && controller->NeedsRebuild();
    });
    if (needed) ForceRebuild(LayoutRoot(rect));
}

void Layout::MarkForRebuild(const Transform& transform) {
    MarkControllersDirty(transform.Object());
    if (transform.Parent()) MarkControllersDirty(transform.Parent()->Object());
}
