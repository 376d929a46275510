#pragma once

#include "platform/engine/Event.h"
#include "platform/math.h"

// Debug lines for an editor's view. The game itself never shows them.
namespace Gizmos {

// Raised with each line's ends; a tool that shows the lines listens here.
Event<Vector3, Vector3>& LineDrawn();
void DrawLine(Vector3 from, Vector3 to);

}  // namespace Gizmos
