#pragma once

#include <set>
#include <string>

class Popup;

// Takes the offers of the premium and drop-box popups, so that a level runs to its end unattended.
class PopupClicker {
public:
    // Presses at most one button, and each button once per showing of its popup.
    void HandlePopups();

private:
    struct Rule;

    bool PressFirst(const Popup* popup, const Rule& rule);

    std::set<std::string> clickedButtons;
};
