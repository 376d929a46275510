#pragma once

#include "tests/support/PointerDriver.h"

class Sticker;
class StickerOption;

// Plays the loaded room as a player would, through injected pointer events alone.
class StickerPlayer {
public:
    explicit StickerPlayer(TestWorld& world) : world(world), pointer(world) {}

    // Drags the next sticker that can be placed onto its target and steps until the room has counted it.
    // False when the tray offers none, or the drop was not taken (a popup covers the tray, say).
    bool PlaceNext();
    // Places stickers until the tray offers no more: up to the win, the completion or a popup. Gives their number.
    int PlayRoom();
    // The same for one option and one target.
    bool Place(StickerOption& option, Sticker& target);

    // The steps of a placement. Scrolls the option into view, presses it and pulls its sticker out of the tray.
    // False, with the pointer released, when the sticker did not come.
    bool Lift(StickerOption& option);
    // Moves the pointer until the lifted sticker is over a point of the world.
    void CarryTo(const StickerOption& option, Vector3 worldPosition);
    void Release() { pointer.Release(); }

    PointerDriver& Pointer() { return pointer; }

private:
    bool WaitForTray();
    void ScrollIntoView(const StickerOption& option);

    TestWorld& world;
    PointerDriver pointer;
};
