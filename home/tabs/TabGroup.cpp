/*
 * Switches tabs by deselecting the old button and hiding its content before showing the new pair.
 */
#include "home/tabs/TabGroup.h"

#include "home/tabs/TabButton.h"
#include "platform/log.h"

namespace TabSystem {

void TabGroup::Init() {
    // -1 means that no tab has been shown yet.
    if (selectedIndex == -1) SelectTab(0);
}

void TabGroup::SelectTab(int index) {
    // The shorter list sets the limit: 4 buttons with 3 contents accept 0 to 2.
    if (index < 0 || index >= static_cast<int>(std::min(tabButtons.size(), contents.size()))) {
        Log::Warning("[Tabs] There is no tab " + std::to_string(index));
        return;
    }
    if (selectedIndex != -1) {
        tabButtons[selectedIndex]->Deselect();
        contents[selectedIndex]->SetActive(false);
    }
    selectedIndex = index;
    tabButtons[index]->Select();
    contents[index]->SetActive(true);
}

}  // namespace TabSystem
