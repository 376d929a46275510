/*
 * Draws a grid as full-length lines, borders included, and a path as segments between neighbouring
 * points, left open at its end.
 */
#include "core/geometry/GizmoDrawer.h"

#include "platform/gizmos.h"

void GizmoDrawer::DrawTable(int width, int height, Vector3 center, Vector3 cellSize) {
    const auto corner = [&](int column, int row) {
        // Dividing by a float keeps odd counts centred: three columns run from -1.5 to 1.5 cells.
        return center + Vector3{cellSize.x * (column - width / 2.0f), cellSize.y * (row - height / 2.0f)};
    };
    for (int column = 0; column <= width; ++column) Gizmos::DrawLine(corner(column, 0), corner(column, height));
    for (int row = 0; row <= height; ++row) Gizmos::DrawLine(corner(0, row), corner(width, row));
}

void GizmoDrawer::DrawPath(const std::vector<Vector3>& path) {
    for (size_t i = 1; i < path.size(); ++i) Gizmos::DrawLine(path[i - 1], path[i]);
}
