#pragma once

#include "platform/math.h"

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen. It is still listed in the frame in which it ends.
struct Touch {
    int FingerId = 0;
    Vector2 Position;
    Vector2 DeltaPosition;  // movement since the previous frame
    TouchPhase Phase = TouchPhase::Began;

    bool IsOver() const { return Phase == TouchPhase::Ended || Phase == TouchPhase::Canceled; }
};
