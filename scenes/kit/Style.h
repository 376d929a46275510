#pragma once

#include "platform/math.h"

// The game's look in numbers. Lengths are in canvas units of the reference screen.
namespace Style {

inline constexpr Color Ink = Color::Hex(0x5B3A29);  // outlines and text on light surfaces
inline constexpr Color SoftInk = Color::Hex(0x976B52);
inline constexpr Color White = Color::Hex(0xFFFFFF);
inline constexpr Color Clear = Color::Hex(0xFFFFFF, 0.0f);
inline constexpr Color Cream = Color::Hex(0xFFF6E3);
inline constexpr Color Peach = Color::Hex(0xFFCFA8);
inline constexpr Color Gold = Color::Hex(0xFFD24A);
inline constexpr Color Orange = Color::Hex(0xFFA63F);
inline constexpr Color Red = Color::Hex(0xF2706A);
inline constexpr Color Pink = Color::Hex(0xF8A0B8);
inline constexpr Color Purple = Color::Hex(0xB08EE2);
inline constexpr Color Blue = Color::Hex(0x66BFE8);
inline constexpr Color Sky = Color::Hex(0xBFE6F5);
inline constexpr Color Green = Color::Hex(0x86C95A);
inline constexpr Color LockShade = Color::Hex(0x2E1B14, 0.5f);  // over a control that is not unlocked yet
inline constexpr Color Backdrop = Color::Hex(0x2E1B14, 0.78f);  // dims the screen behind a popup
inline constexpr Color Hint = Color::Hex(0xFF6A13);  // the outline of a hinted sticker, on the board and in the tray

namespace FontSize {
inline constexpr float Huge = 104.0f;
inline constexpr float Title = 68.0f;
inline constexpr float Button = 56.0f;
inline constexpr float Body = 44.0f;
inline constexpr float Small = 34.0f;
}  // namespace FontSize

inline constexpr Vector2 ReferenceScreen{1080.0f, 1920.0f};
inline constexpr float Margin = 36.0f;     // between a control and the screen's edge
inline constexpr float TopBarY = -100.0f;  // centre line of the top row of controls, from the screen's top
inline constexpr Vector2 ButtonSize{440.0f, 144.0f};
inline constexpr Vector2 WideButtonSize{580.0f, 160.0f};
inline constexpr float IconButtonSize = 128.0f;
inline constexpr Vector2 CounterSize{230.0f, 80.0f};
inline constexpr float PopupWidth = 880.0f;

inline constexpr float PopupOpenSeconds = 0.35f;
inline constexpr float CoverSeconds = 0.6f;  // the transition's closing, at speed 1

// Sorting orders of the canvases, all on the UI sorting layer. Overlays are above every camera canvas.
namespace SortingOrder {
inline constexpr int Background = -1000;
inline constexpr int LoadScreen = 0;
inline constexpr int BoardEffects = 10000;  // above every sticker
inline constexpr int GameScreen = 20000;
inline constexpr int Tutorial = 20500;  // over the tray and a lifted sticker
inline constexpr int HomeScreen = 21000;
inline constexpr int MapStickerOption = 21500;  // a map sticker that the player can pick up, over the map
// The overlays. The automatic player's panel stays within reach over a popup and while it holds a sticker.
inline constexpr int Popups = 8000;
inline constexpr int Blocker = 9000;
inline constexpr int CheatConsole = 9990;
inline constexpr int AutoBot = 9999;
inline constexpr int FloatingRewards = 23000;
inline constexpr int Transition = 25000;
inline constexpr int Adverts = 26000;
}  // namespace SortingOrder

}  // namespace Style
