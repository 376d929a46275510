#pragma once

#include "platform/ui.h"

namespace TabSystem {

class TabGroup;

// A tab's button. Selected, it stands in front of its panel; else behind it, dimmed.
class TabButton final : public Component {
public:
    // Set by the scene builder.
    RectTransform* _transform = nullptr;
    int index = 0;
    TabGroup* tabGroup = nullptr;
    SceneObject* coverObj = nullptr;  // dims an unselected tab
    RectTransform* group = nullptr;   // the panel's element that the button stands before or behind

    void Select();
    void Deselect();
    void OnClick();
    bool IsSelected() const { return isSelected; }

private:
    bool isSelected = false;
};

}  // namespace TabSystem
