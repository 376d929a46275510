#pragma once

#include <vector>

#include "platform/engine.h"

namespace TabSystem {

class TabButton;

// Tabs whose buttons and contents pair up by index. It remembers the tab last shown.
class TabGroup final : public Component {
public:
    // Set by the scene builder.
    std::vector<TabButton*> tabButtons;
    std::vector<SceneObject*> contents;

    // Selects the first tab, once; afterwards the last one shown stays.
    void Init();
    // Nothing for an index without a button and a content.
    void SelectTab(int index);
    int SelectedIndex() const { return selectedIndex; }

private:
    int selectedIndex = -1;
};

}  // namespace TabSystem
