#pragma once

#include <string>
#include <vector>

#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"

enum class MouseButton { Left, Right, Middle };

// What the player is doing in this frame. Positions are logical screen pixels, origin bottom left, y up.
namespace Input {

// In the order in which the fingers came down.
const std::vector<Touch>& Touches();
int TouchCount();
// Throws std::out_of_range for an index that is not below TouchCount().
Touch GetTouch(int index);

// While off, a finger that comes down beside another one is ignored. On by default.
bool MultiTouchEnabled();
void SetMultiTouchEnabled(bool enabled);

// Reads as the first touch's position while there is a touch.
Vector2 MousePosition();
bool GetMouseButton(MouseButton button = MouseButton::Left);
bool GetMouseButtonDown(MouseButton button = MouseButton::Left);
bool GetMouseButtonUp(MouseButton button = MouseButton::Left);

// The wheel's movement in this frame, positive away from the player. A notch counts in the one frame it arrives in, and
// is just above the 0.01 that a zoom by the wheel ignores, so that notches step through a zoom range a few at a time.
inline constexpr float WheelAxisPerNotch = 0.0105f;
float WheelAxis();

bool GetKey(KeyCode key);
bool GetKeyDown(KeyCode key);
bool GetKeyUp(KeyCode key);
// The key that went down or auto-repeated in this frame, for text editing.
KeyCode KeyStroke();
// UTF-8 text typed in this frame.
const std::string& TypedText();

}  // namespace Input
