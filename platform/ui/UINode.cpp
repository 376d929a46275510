/*
 * Sorts an object's components into the slots of one node, and folds the nodes from a transform up
 * to its root into the state they impose on it. InheritedState::Of calls UINode::Of at every
 * level, so both see the same rules on disabled components.
 */
#include "platform/ui/UINode.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/graphics/GradientEffect.h"
#include "platform/ui/graphics/Graphic.h"
#include "platform/ui/graphics/Mask.h"
#include "platform/ui/graphics/RectMask2D.h"

namespace {

template <typename T>
bool Take(const Component* component, const T*& slot) {
    const T* match = dynamic_cast<const T*>(component);
    // Without a match the slot keeps its value; if several components match, the last one stays.
    if (match) slot = match;
    return match != nullptr;
}

}  // namespace

UINode UINode::Of(const SceneObject& object) {
    UINode node;
    for (const Component* component : object.Components()) {
        if (component == &object.GetTransform()) continue;
        if (component->Enabled() && Take(component, node.OwnGraphic)) continue;
        // The canvas is taken before the enabled check, because LeavesParentCanvas and
        // InheritedState must be able to see one that is off. The slots below are filled by
        // enabled components only.
        if (Take(component, node.OwnCanvas) || !component->Enabled()) continue;
        if (Take(component, node.Group) || Take(component, node.Gradient) || Take(component, node.ShapeMask)) continue;
        if (dynamic_cast<const RectMask2D*>(component)) node.Clips = true;
    }
    return node;
}

bool UINode::LeavesParentCanvas() const { return OwnCanvas && (!OwnCanvas->Enabled() || OwnCanvas->SortsByItself()); }

InheritedState InheritedState::Of(const Transform* transform) {
    InheritedState state;
    // Includes the given transform itself; null yields the defaults. Alphas multiply, so two
    // groups at 0.5 give 0.25, while a flag once false stays false.
    for (; transform; transform = transform->Parent()) {
        const UINode node = UINode::Of(transform->Object());
        if (node.OwnCanvas && !node.OwnCanvas->Enabled()) state.CanvasesEnabled = false;
        if (!node.Group) continue;
        state.Alpha *= node.Group->Alpha();
        state.Interactable &= node.Group->Interactable();
        state.BlocksRaycasts &= node.Group->BlocksRaycasts();
    }
    return state;
}
