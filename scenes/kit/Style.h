#pragma once

#include "platform/math.h"

// The game's look in numbers. Lengths are in canvas units of the reference screen.
namespace Style {

// An opaque colour from its 0xRRGGBB value.
constexpr Color Rgb(unsigned rgb, float alpha = 1.0f) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

inline constexpr Color Ink = Rgb(0x5B3A29);  // outlines and text on light surfaces
inline constexpr Color SoftInk = Rgb(0x976B52);
inline constexpr Color White = Rgb(0xFFFFFF);
inline constexpr Color Clear = Rgb(0xFFFFFF, 0.0f);
inline constexpr Color Cream = Rgb(0xFFF6E3);
inline constexpr Color Paper = Rgb(0xFBE6C2);
inline constexpr Color Tan = Rgb(0xEBC995);
inline constexpr Color Peach = Rgb(0xFFCFA8);
inline constexpr Color Gold = Rgb(0xFFD24A);
inline constexpr Color Orange = Rgb(0xFFA63F);
inline constexpr Color Red = Rgb(0xF2706A);
inline constexpr Color Pink = Rgb(0xF8A0B8);
inline constexpr Color Purple = Rgb(0xB08EE2);
inline constexpr Color Blue = Rgb(0x66BFE8);
inline constexpr Color Sky = Rgb(0xBFE6F5);
inline constexpr Color Green = Rgb(0x86C95A);
inline constexpr Color Backdrop = Rgb(0x2E1B14, 0.78f);  // dims the screen behind a popup

namespace FontSize {
inline constexpr float Huge = 104.0f;
inline constexpr float Title = 68.0f;
inline constexpr float Button = 56.0f;
inline constexpr float Body = 44.0f;
inline constexpr float Small = 34.0f;
inline constexpr float Tiny = 26.0f;
}  // namespace FontSize

inline constexpr Vector2 ReferenceScreen{1080.0f, 1920.0f};
inline constexpr float Margin = 36.0f;     // between a control and the screen's edge
inline constexpr float TopBarY = -100.0f;  // centre line of the top row of controls, from the screen's top
inline constexpr Vector2 ButtonSize{440.0f, 144.0f};
inline constexpr Vector2 WideButtonSize{580.0f, 160.0f};
inline constexpr float IconButtonSize = 128.0f;
inline constexpr Vector2 CounterSize{230.0f, 80.0f};
inline constexpr float PopupWidth = 880.0f;

// Sorting orders of the canvases. Camera canvases sort among the board's renderers; overlays are above them all.
namespace SortingOrder {
inline constexpr int Background = -1000;
inline constexpr int LoadScreen = 0;
inline constexpr int GameScreen = 20000;
inline constexpr int HomeScreen = 21000;
inline constexpr int Popups = 22000;
inline constexpr int FloatingRewards = 23000;
inline constexpr int Blocker = 24000;
inline constexpr int Transition = 25000;
inline constexpr int Adverts = 26000;
}  // namespace SortingOrder

}  // namespace Style
