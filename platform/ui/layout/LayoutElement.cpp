/*
 * Marks the layout components on its object and its parent for rebuilding whenever one of its
 * values is set or it is switched on or off.
 */
#include "platform/ui/layout/LayoutElement.h"

void LayoutElement::SetIgnoreLayout(bool value) {
    ignoreLayout = value;
    Layout::MarkForRebuild(GetTransform());
}

void LayoutElement::OnEnable() { Layout::MarkForRebuild(GetTransform()); }

void LayoutElement::OnDisable() {
    if (!IsDestroyed()) Layout::MarkForRebuild(GetTransform());
}

void LayoutElement::Change(float& setting, float value) {
    setting = value;
    Layout::MarkForRebuild(GetTransform());
}
