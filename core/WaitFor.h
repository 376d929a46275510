#pragma once

#include "platform/tasks.h"

// Cached waits in scaled seconds, and the shared end-of-frame wait.
namespace WaitFor {

// Null (one frame) when shorter than this frame's delta; the same length always gives the same wait.
const Wait* Seconds(float seconds);
const Wait* EndOfFrame();

}  // namespace WaitFor
