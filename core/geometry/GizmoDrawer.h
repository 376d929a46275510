#pragma once

#include <vector>

#include "platform/math.h"

// Debug drawing, which a player never sees.
namespace GizmoDrawer {

// A grid of width by height cells around the centre.
void DrawTable(int width, int height, Vector3 center, Vector3 cellSize);
void DrawPath(const std::vector<Vector3>& path);

}  // namespace GizmoDrawer
