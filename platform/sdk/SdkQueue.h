#pragma once

#include "platform/engine.h"

// How the SDK stand-ins answer: on the frame thread, in order, and never in the frame that asked.
namespace SdkQueue {

void Post(Action callback);
// The same, that many frames later (one at the least).
void PostAfterFrames(int frames, Action callback);

}  // namespace SdkQueue
