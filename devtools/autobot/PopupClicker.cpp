/*
 * Looks on each call for a premium popup and then for a drop box, and presses the first button
 * whose name fits the rule in turn. Pressed buttons are kept in one set, under a prefix per popup.
 * A popup that is not found loses its keys, so calls must go on while none is shown, or the next
 * showing would find its buttons already used.
 */
#include "devtools/autobot/PopupClicker.h"

#include <algorithm>
#include <cctype>

#include "home/popups/PopupDropBox.h"
#include "home/popups/PopupPremium.h"
#include "platform/log.h"
#include "platform/text.h"
#include "platform/ui.h"
#include "shell/popups/UIManager.h"

namespace {

bool Contains(const std::string& text, const char* part) { return text.find(part) != text.npos; }

std::string Lowered(std::string text) {
    // The letter is taken as unsigned because tolower is undefined for negative values, which a
    // plain char may hold.
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return text;
}

bool IsGet(const std::string& name) { return Contains(name, "Get") || Contains(name, "get"); }

bool IsGotIt(const std::string& name) { return Contains(Lowered(name), "got"); }

bool IsOpen(const std::string& name) {
    const std::string lower = Lowered(name);
    // A name such as "ClaimGotIt" contains "claim" but is left to the second drop-box rule.
    return (Contains(lower, "open") || Contains(lower, "claim")) && !Contains(lower, "skip") && !IsGotIt(name);
}

template <class T>
const Popup* Shown() {
    const auto ui = UIManager::Ins();
    // Without a UI manager the result is null, which PressFirst treats like a closed popup.
    return ui ? ui->PopupParent().Object().GetComponentInChildren<T>() : nullptr;
}

}  // namespace

struct PopupClicker::Rule {
    const char* KeyPrefix;
    const char* Title;
    bool (*Matches)(const std::string& buttonName);
};

void PopupClicker::HandlePopups() {
    if (PressFirst(Shown<PopupPremium>(), {"Premium_", "PopupPremium GET", IsGet})) return;
    const Popup* dropBox = Shown<PopupDropBox>();
    if (PressFirst(dropBox, {"DropBox_", "PopupDropBox OPEN", IsOpen})) return;
    // Shares prefix and set with the rule above: once the open button is recorded, that rule
    // passes over it and this one gets its turn.
    PressFirst(dropBox, {"DropBox_", "PopupDropBox GOT IT", IsGotIt});
}

bool PopupClicker::PressFirst(const Popup* popup, const Rule& rule) {
    if (!popup) {
        std::erase_if(clickedButtons, [&](const std::string& key) { return key.starts_with(rule.KeyPrefix); });
        return false;
    }
    for (Button* button : popup->Object().GetComponentsInChildren<Button>()) {
        const std::string& name = button->Object().Name();
        if (!rule.Matches(name) || !button->IsInteractable()) continue;
        // Tests and records in one step. It comes after the interactable check, so a button that
        // is still disabled is not used up and can be pressed on a later call. Two buttons of the
        // same name in a popup count as one.
        if (!clickedButtons.insert(rule.KeyPrefix + name).second) continue;
        Log::Info(Format("<color=cyan>Auto-clicking {0} button: {1}</color>", rule.Title, name));
        button->OnClick().Invoke();
        return true;
    }
    return false;
}
