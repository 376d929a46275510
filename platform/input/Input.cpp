/*
 * Reads the current frame's input from the run's one `InputState`, which queued events change only
 * when a frame begins. The lists and text come back as references into that state, so a caller
 * that needs them beyond the frame must copy them.
 */
#include "platform/input/Input.h"

#include "platform/engine/RunState.h"
#include "platform/input/InputState.h"

namespace {

InputState& State() { return RunState<InputState>(); }

}  // namespace

const std::vector<Touch>& Input::Touches() { return State().Touches; }

int Input::TouchCount() { return static_cast<int>(Touches().size()); }

Touch Input::GetTouch(int index) { return Touches().at(static_cast<size_t>(index)); }

bool Input::MultiTouchEnabled() { return State().MultiTouchEnabled; }

void Input::SetMultiTouchEnabled(bool enabled) { State().MultiTouchEnabled = enabled; }

// Mouse moves are still stored while a touch hides them. An ended touch stays listed for its last
// frame, so the mouse shows through one frame later.
Vector2 Input::MousePosition() { return Touches().empty() ? State().MousePosition : Touches().front().Position; }

bool Input::GetMouseButton(MouseButton button) { return State().Buttons.Held[static_cast<size_t>(button)]; }

bool Input::GetMouseButtonDown(MouseButton button) { return State().Buttons.WentDown(static_cast<size_t>(button)); }

bool Input::GetMouseButtonUp(MouseButton button) { return State().Buttons.WentUp(static_cast<size_t>(button)); }

// Two notches in one frame give 0.021.
float Input::WheelAxis() { return State().WheelNotches * WheelAxisPerNotch; }

bool Input::GetKey(KeyCode key) { return State().Keys.Held[static_cast<size_t>(key)]; }

bool Input::GetKeyDown(KeyCode key) { return State().Keys.WentDown(static_cast<size_t>(key)); }

bool Input::GetKeyUp(KeyCode key) { return State().Keys.WentUp(static_cast<size_t>(key)); }

KeyCode Input::KeyStroke() { return State().KeyStroke; }

const std::string& Input::TypedText() { return State().TypedText; }
