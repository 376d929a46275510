/*
 * Turns each call into an event at the back of the run's queue and leaves the visible input as it
 * is. Mouse, touch, keys and text share that queue, so the game meets them in the order of the
 * calls. Nothing is checked here; a move of an unknown finger, for instance, is dropped only when
 * its turn comes.
 */
#include "platform/input/InputInjection.h"

#include "platform/engine/RunState.h"
#include "platform/input/InputState.h"

namespace {

template <typename QueuedEvent>
void Enqueue(QueuedEvent event) {
    RunState<InputState>().Queue.emplace_back(std::move(event));
}

// Ending and cancelling give no position, and the touch keeps its last one.
void EnqueueTouch(int fingerId, TouchPhase phase, Vector2 position = {}) {
    Enqueue(InputState::TouchChange{fingerId, phase, position});
}

}  // namespace

void InputInjection::MoveMouse(Vector2 position) { Enqueue(InputState::MouseMove{position}); }

void InputInjection::PressMouse(MouseButton button) { Enqueue(InputState::MouseButtonChange{button, true}); }

void InputInjection::ReleaseMouse(MouseButton button) { Enqueue(InputState::MouseButtonChange{button, false}); }

void InputInjection::ScrollWheel(float notches) { Enqueue(InputState::WheelTurn{notches}); }

void InputInjection::BeginTouch(int fingerId, Vector2 position) { EnqueueTouch(fingerId, TouchPhase::Began, position); }

void InputInjection::MoveTouch(int fingerId, Vector2 position) { EnqueueTouch(fingerId, TouchPhase::Moved, position); }

void InputInjection::EndTouch(int fingerId) { EnqueueTouch(fingerId, TouchPhase::Ended); }

void InputInjection::CancelTouch(int fingerId) { EnqueueTouch(fingerId, TouchPhase::Canceled); }

void InputInjection::PressKey(KeyCode key) { Enqueue(InputState::KeyChange{key, true}); }

void InputInjection::ReleaseKey(KeyCode key) { Enqueue(InputState::KeyChange{key, false}); }

void InputInjection::TypeText(std::string text) { Enqueue(InputState::TextEntry{std::move(text)}); }

// Can still be true right after a frame began, when an event was held back.
bool InputInjection::HasPending() { return !RunState<InputState>().Queue.empty(); }
