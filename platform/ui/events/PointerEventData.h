#pragma once

#include <optional>

#include "platform/engine.h"
#include "platform/math.h"

class Camera;

// One step of a gesture. Positions are logical screen pixels, origin bottom left, y up.
struct PointerEventData {
    static constexpr int MousePointerId = -1;

    Vector2 Position;
    Vector2 Delta;  // movement since the previous event
    Vector2 PressPosition;
    Ref<Camera> PressCamera;       // the pressed canvas's camera; empty on an overlay canvas
    float ScrollDelta = 0;         // wheel notches, positive away from the player
    std::optional<int> PointerId;  // the finger's id or MousePointerId; none on an event made up by code
};
