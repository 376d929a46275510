#pragma once

#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

// Draws a mesh: its front with the material's "_MainTex", then its back with "_SecondTex" under "_BackColor".
class MeshRenderer final : public Renderer {
public:
    const Mesh& GetMesh() const { return mesh; }
    // Throws std::invalid_argument when the lists do not fit together.
    void SetMesh(Mesh value);

    void Draw(Painter& painter) override;

private:
    Mesh mesh;
};
