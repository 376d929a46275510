#pragma once

#include "platform/engine.h"

// How the SDK stand-ins answer: on the frame thread, in order, and never in the frame that asked.
namespace SdkQueue {

void Post(Action callback);
// The same, once that many real seconds have passed; the stand-ins' latencies.
void PostAfter(double seconds, Action callback);

}  // namespace SdkQueue
