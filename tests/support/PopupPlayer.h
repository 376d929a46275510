#pragma once

#include <string>

class GameWorld;
class Popup;
class PopupWin;

// Goes through the popups as a player would, by pointer. A step that does not get where it should throws.
namespace PopupPlayer {

// Whether the popup shows a button of that name that would react now.
bool CanPress(const Popup& popup, const std::string& button);
// Waits for that, then presses it.
void Press(GameWorld& world, const Popup& popup, const std::string& button);
void StepUntilClosed(GameWorld& world, const Popup& popup);

// From the win on: claims the free ticket when it is offered, takes and places the premium stickers when they are free
// and else skips them, and takes the photo.
PopupWin& ReachWinPopup(GameWorld& world);
// The same, then the free claim or Continue. Ends on the uncovered home screen.
void FinishWonLevel(GameWorld& world);

}  // namespace PopupPlayer
