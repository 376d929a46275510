/*
 * Leads a won level through its popups by waiting for a button, pressing it and waiting for what
 * follows. Which way it goes depends on the buttons that can be pressed at that moment.
 */
#include "tests/support/PopupPlayer.h"

#include <algorithm>
#include <stdexcept>

#include "home/popups/PopupPremium.h"
#include "home/popups/PopupTicket.h"
#include "home/popups/PopupWin.h"
#include "platform/ui.h"
#include "tests/support/GameWorld.h"

namespace PopupPlayer {

bool CanPress(const Popup& popup, const std::string& button) {
    return std::ranges::any_of(popup.Object().GetComponentsInChildren<Button>(), [&](const Button* candidate) {
        return candidate->Object().Name() == button && candidate->IsInteractable();
    });
}

void Press(GameWorld& world, const Popup& popup, const std::string& button) {
    if (!world.StepUntil([&] { return CanPress(popup, button); })) {
        throw std::runtime_error(button + " never became pressable");
    }
    // The search stays within this popup, as other popups can have a button of the same name.
    world.Pointer().ClickButton(button, &popup.Object());
}

void StepUntilClosed(GameWorld& world, const Popup& popup) {
    if (!world.StepUntil([&] { return !popup.Object().ActiveSelf(); })) {
        throw std::runtime_error(popup.Object().Name() + " did not close");
    }
}

PopupWin& ReachWinPopup(GameWorld& world) {
    if (UIManager::Ins()->IsOpen<PopupTicket>()) Press(world, world.StepUntilPopup<PopupTicket>(), "ButtonClaim");

    const PopupPremium& premium = world.StepUntilPopup<PopupPremium>();
    // Noted before the press, because the popup is closed by the time the answer is needed again.
    const bool isFree = CanPress(premium, "ButtonGet");
    Press(world, premium, isFree ? "ButtonGet" : "ButtonSkip");
    StepUntilClosed(world, premium);
    // Taking the free stickers means more to place, and that comes before the photo.
    if (isFree) world.Player().PlayRoom();

    world.TakePhoto();
    return world.StepUntilPopup<PopupWin>();
}

void FinishWonLevel(GameWorld& world) {
    const PopupWin& win = ReachWinPopup(world);
    // The claim is preferred; Continue is pressed when the claim cannot be.
    Press(world, win, CanPress(win, "ButtonClaim") ? "ButtonClaim" : "ButtonContinue");
    world.StepUntilHome();
}

}  // namespace PopupPlayer
