#pragma once

#include <bitset>
#include <deque>
#include <string>
#include <variant>
#include <vector>

#include "platform/input/Input.h"

// The frame's input and the events waiting to become input. Private to Input and InputInjection.
class InputState {
public:
    struct MouseMove {
        Vector2 Position;
    };
    struct MouseButtonChange {
        MouseButton Button;
        bool Down;
    };
    struct WheelTurn {
        float Notches;
    };
    struct TouchChange {
        int FingerId;
        TouchPhase Phase;
        Vector2 Position;
    };
    struct KeyChange {
        KeyCode Key;
        bool Down;
    };
    struct TextEntry {
        std::string Text;
    };
    using QueuedEvent = std::variant<MouseMove, MouseButtonChange, WheelTurn, TouchChange, KeyChange, TextEntry>;

    // A set of keys or buttons.
    struct Switches {
        static constexpr size_t Capacity = 64;

        void Set(size_t index, bool down);
        bool WentDown(size_t index) const { return Changed[index] && Held[index]; }
        bool WentUp(size_t index) const { return Changed[index] && !Held[index]; }

        std::bitset<Capacity> Held;
        std::bitset<Capacity> Changed;
    };

    InputState();

    std::deque<QueuedEvent> Queue;
    std::vector<Touch> Touches;
    bool MultiTouchEnabled = true;
    Vector2 MousePosition;
    Switches Buttons;
    Switches Keys;
    float WheelNotches = 0;
    KeyCode KeyStroke = KeyCode::None;
    std::string TypedText;

private:
    void BeginFrame();
    void ForgetLastFrame();
    // Each returns false, changing nothing, when the event has to wait for the next frame.
    bool Apply(const MouseMove& event);
    bool Apply(const MouseButtonChange& event);
    bool Apply(const WheelTurn& event);
    bool Apply(const TouchChange& event);
    bool Apply(const KeyChange& event);
    bool Apply(const TextEntry& event);
};
