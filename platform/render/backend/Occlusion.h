#pragma once

#include <span>
#include <vector>

#include "platform/render/backend/Sdl.h"

// Areas of the target that later drawing paints over. Without a graphics card a hidden pixel costs as much as one
// that shows, so what lies under them is left out, and upright quads are cut down to what shows around them.
class Occlusion {
public:
    // Keeps only the largest areas, which hide the most.
    void Add(const SDL_FRect& area);
    // Adds the upright quads among triangles that are drawn without blending.
    void AddOpaque(std::span<const SDL_Vertex> vertices, std::span<const int> indices);
    // Drops the triangles inside the areas; an upright quad that they cover in part is cut into the quads around them.
    void Cut(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices) const;

private:
    std::vector<SDL_FRect> areas;
};
