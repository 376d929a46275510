#pragma once

#include <vector>

#include "platform/math.h"

// Triangles in an object's local plane. Every list but `Positions` and `Triangles` may be left empty.
struct Mesh {
    std::vector<Vector3> Positions;
    std::vector<Vector2> Uvs;
    std::vector<Vector3> Normals;  // a triangle whose first normal has a negative z shows the mesh's back
    std::vector<Color> Colors;
    std::vector<int> Triangles;
};
