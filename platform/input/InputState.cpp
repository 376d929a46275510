/*
 * Builds each frame's input by clearing what lasted one frame and then applying queued events from
 * the front. The first event that would hide an earlier one stops the loop, and everything behind
 * it waits too, which keeps the order.
 */
#include "platform/input/InputState.h"

#include <algorithm>

#include "platform/engine/FrameLoop.h"

void InputState::Switches::Set(size_t index, bool down) {
    // An auto-repeat of a held key is no change, so it does not read as going down again.
    if (Held[index] == down) return;
    Held[index] = down;
    Changed[index] = true;
}

InputState::InputState() {
    // The callback keeps this object's address, so the object must stay in place.
    FrameLoop::Add(FramePhase::Input, [this] { BeginFrame(); });
}

void InputState::BeginFrame() {
    // Has to come first: old change marks and the old key stroke would hold the waiting events
    // back again.
    ForgetLastFrame();
    const auto apply = [this](const auto& event) { return Apply(event); };
    while (!Queue.empty() && std::visit(apply, Queue.front())) Queue.pop_front();
}

void InputState::ForgetLastFrame() {
    std::erase_if(Touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : Touches) {
        touch.Phase = TouchPhase::Stationary;
        touch.DeltaPosition = {};
    }
    Buttons.Changed.reset();
    Keys.Changed.reset();
    WheelNotches = 0;
    KeyStroke = KeyCode::None;
    TypedText.clear();
}

bool InputState::Apply(const MouseMove& event) {
    // A press or release must be seen where it happened.
    if (Buttons.Changed.any() && event.Position != MousePosition) return false;
    MousePosition = event.Position;
    return true;
}

bool InputState::Apply(const MouseButtonChange& event) {
    const auto index = static_cast<size_t>(event.Button);
    if (Buttons.Changed[index]) return false;
    Buttons.Set(index, event.Down);
    return true;
}

bool InputState::Apply(const WheelTurn& event) {
    WheelNotches += event.Notches;
    return true;
}

bool InputState::Apply(const TouchChange& event) {
    const auto touch = std::ranges::find(Touches, event.FingerId, &Touch::FingerId);
    if (touch == Touches.end()) {
        // True for an empty list as well; a finger in its last frame does not block a new one.
        const bool isAlone = std::ranges::all_of(Touches, &Touch::IsOver);
        if (event.Phase == TouchPhase::Began && (MultiTouchEnabled || isAlone)) {
            Touches.push_back({.FingerId = event.FingerId, .Position = event.Position});
        }
        // Events of a finger that is not listed are used up, since waiting would block the queue
        // for good.
        return true;
    }
    if (touch->Phase == TouchPhase::Began || touch->IsOver()) return false;

    if (event.Phase == TouchPhase::Ended || event.Phase == TouchPhase::Canceled) {
        touch->Phase = event.Phase;
    } else if (event.Position != touch->Position) {
        // Moves within a frame add up: from x 10 to 14 to 20 gives 4 + 6 = 10.
        touch->DeltaPosition += event.Position - touch->Position;
        touch->Position = event.Position;
        touch->Phase = TouchPhase::Moved;
    }
    return true;
}

bool InputState::Apply(const KeyChange& event) {
    const auto index = static_cast<size_t>(event.Key);
    // Only one key stroke fits in a frame, so a second press waits, while releases of other keys
    // may share it.
    if (Keys.Changed[index] || (event.Down && KeyStroke != KeyCode::None)) return false;
    Keys.Set(index, event.Down);
    if (event.Down) KeyStroke = event.Key;
    return true;
}

bool InputState::Apply(const TextEntry& event) {
    // A frame's text counts as typed before its key stroke.
    if (KeyStroke != KeyCode::None) return false;
    TypedText += event.Text;
    return true;
}
