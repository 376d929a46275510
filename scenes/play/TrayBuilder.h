#pragma once

class StickerMenu;
class Transform;
class Tweezers;

// Both take a rectangle that fills the in-game screen's camera canvas.

// The tray along the bottom edge.
StickerMenu& BuildStickerMenu(Transform& parent);
// The tweezers, at rest below the bottom edge.
Tweezers& BuildTweezers(Transform& parent);
