/*
 * Switches a button between its two looks, and passes a click on an unselected one to TabGroup.
 */
#include "home/tabs/TabButton.h"

#include "home/tabs/TabGroup.h"

namespace TabSystem {

void TabButton::Select() {
    isSelected = true;
    coverObj->SetActive(false);
    // Later siblings are drawn on top, so the panel goes below the button here and above it in
    // Deselect.
    group->SetSiblingIndex(1);
    _transform->SetSiblingIndex(2);
}

void TabButton::Deselect() {
    isSelected = false;
    coverObj->SetActive(true);
    _transform->SetSiblingIndex(0);
    group->SetSiblingIndex(1);
}

void TabButton::OnClick() {
    if (!isSelected) tabGroup->SelectTab(index);
}

}  // namespace TabSystem
