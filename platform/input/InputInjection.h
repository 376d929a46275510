#pragma once

#include <string>

#include "platform/input/Input.h"

// The only way into Input: the window runner feeds real events through it, and tests made-up ones.
// Events are queued and applied at the start of the next frame. Those that would hide an earlier one (a release right
// after its press, say) wait for the frame after, so the game sees every one of them, in order.
namespace InputInjection {

void MoveMouse(Vector2 position);
void PressMouse(MouseButton button = MouseButton::Left);
void ReleaseMouse(MouseButton button = MouseButton::Left);
void ScrollWheel(float notches);

void BeginTouch(int fingerId, Vector2 position);
void MoveTouch(int fingerId, Vector2 position);
void EndTouch(int fingerId);
void CancelTouch(int fingerId);

// Pressing a key that is already held is an auto-repeat.
void PressKey(KeyCode key);
void ReleaseKey(KeyCode key);
void TypeText(std::string text);

// Whether queued events are still waiting for a frame.
bool HasPending();

}  // namespace InputInjection
