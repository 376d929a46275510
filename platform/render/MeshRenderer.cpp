/*
 * Checks a mesh when it is set, so that Draw can index its lists without further tests. Draw sorts
 * the triangles into front and back by normal, then paints the front, the back and a coloured
 * layer over the back.
 */
#include "platform/render/MeshRenderer.h"

#include <algorithm>
#include <stdexcept>

#include "platform/render/Painter.h"

namespace {
bool IsConsistent(const Mesh& mesh) {
    const std::size_t count = mesh.Positions.size();
    const auto fits = [&](const auto& list) { return list.empty() || list.size() == count; };
    // The cast turns a negative index into a huge one, so a single comparison rejects both ends.
    return fits(mesh.Uvs) && fits(mesh.Normals) && fits(mesh.Colors) && mesh.Triangles.size() % 3 == 0 &&
           std::ranges::all_of(mesh.Triangles, [&](int index) { return static_cast<std::size_t>(index) < count; });
}

std::vector<Vertex> VerticesOf(const Mesh& mesh) {
    std::vector<Vertex> vertices(mesh.Positions.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        vertices[i].Position = mesh.Positions[i].XY();
        if (!mesh.Uvs.empty()) vertices[i].Uv = mesh.Uvs[i];
        if (!mesh.Colors.empty()) vertices[i].Tint = mesh.Colors[i];
    }
    return vertices;
}
}  // namespace

void MeshRenderer::SetMesh(Mesh value) {
    // Throws before the assignment, so a rejected mesh leaves the earlier one in place.
    if (!IsConsistent(value)) throw std::invalid_argument("The lists of a mesh do not fit together");
    mesh = std::move(value);
}

void MeshRenderer::Draw(Painter& painter) {
    std::vector<int> front, back;
    for (auto corner = mesh.Triangles.begin(); corner != mesh.Triangles.end(); corner += 3) {
        // The first corner decides for the whole triangle; without normals everything is front.
        auto& side = !mesh.Normals.empty() && mesh.Normals[*corner].z < 0 ? back : front;
        side.insert(side.end(), corner, corner + 3);
    }
    const std::vector<Vertex> vertices = VerticesOf(mesh);
    const Material& look = *GetMaterial();
    const Paint paint(Color::White(), &look);
    const Texture* backTexture = look.GetTexture(MaterialProperty::SecondTex).get();
    painter.DrawTriangles(look.GetTexture(MaterialProperty::MainTex).get(), vertices, front, paint);
    painter.DrawTriangles(backTexture, vertices, back, paint);

    // A separate material keeps the look's gradient and grey off this layer: the silhouette is
    // white, so BackColor alone gives its colour.
    Material paper;
    paper.SetSilhouette(true);
    painter.DrawTriangles(backTexture, vertices, back, {look.GetColor(MaterialProperty::BackColor), &paper});
}
