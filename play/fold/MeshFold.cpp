/*
 * Builds a mesh of two triangle fans, one for each side of the fold. UpdateSprite takes over a
 * sprite and its size and builds once; after that OnUpdate rebuilds whenever the pin or drag
 * transform has moved, so Flatten only has to tween the drag point. Each attempt at a build stores
 * the fold line, which both the mirroring of the flap and the public distance, projection and
 * mirror queries read.
 */
#include "play/fold/MeshFold.h"

#include <algorithm>
#include <cmath>

#include "play/fold/GeometryUtilities.h"

namespace Utilities {
namespace {

constexpr float MinSqrMovement = 1e-10f;

// Sorts by angle around the average point. That point lies inside a convex outline, so neighbours
// in the list become neighbours on the outline, as a fan needs.
void SortCounterClockwise(std::vector<Vector2>& points) {
    Vector2 sum;
    for (Vector2 point : points) sum += point;
    const Vector2 centroid = sum / static_cast<float>(points.size());
    std::ranges::stable_sort(points, {},
                             [centroid](Vector2 p) { return std::atan2(p.y - centroid.y, p.x - centroid.x); });
}

bool HasMoved(const Transform& point, Vector2 from) {
    return (point.LocalPosition().XY() - from).SqrMagnitude() >= MinSqrMovement;
}

}  // namespace

void MeshFold::Init() {
    if (!mainMaterial) mainMaterial = meshRenderer->GetMaterial();
}

bool MeshFold::UpdateSprite(const SpriteRenderer& spriteRenderer, Vector3 dragPoint, Vector3 pinPoint) {
    if (!spriteRenderer.GetSprite()) return false;
    Init();
    sprite = spriteRenderer.GetSprite();
    pinPointTransform->SetLocalPosition(pinPoint);
    dragPointTransform->SetLocalPosition(dragPoint);

    const Transform& source = spriteRenderer.GetTransform();
    bound = Vector2::Scale(sprite->TextureRect().Size() / sprite->PixelsPerUnit(), source.LossyScale().XY());
    mainMaterial->SetTexture(MaterialProperty::MainTex, sprite->GetTexture());
    mainMaterial->SetTexture(MaterialProperty::SecondTex, sprite->GetTexture());
    GetTransform().SetPosition(source.Position());
    return GenerateMesh();
}

bool MeshFold::GenerateMesh() {
    currentPinPoint = pinPointTransform->LocalPosition().XY();
    currentDragPoint = dragPointTransform->LocalPosition().XY();
    return GenerateMesh(bound, currentPinPoint, currentDragPoint);
}

bool MeshFold::GenerateMesh(Vector2 size, Vector2 pinPoint, Vector2 dragPoint) {
    const Vector2 pull = (dragPoint - pinPoint).Normalized();
    foldLineCenter = (pinPoint + dragPoint) / 2;
    // This is the pull turned by a right angle: a pull of (1, 0) gives a fold line along (0, -1).
    foldLineDirectionNorm = {pull.y, -pull.x};

    // The intersection works on segments, so the line is cut to a length that passes right across
    // the rectangle: for a 4 by 2 sprite, 12 units each way from the centre of the fold.
    const Vector2 reach = foldLineDirectionNorm * (2 * (size.x + size.y));
    const auto hits = GeometryUtilities::CalculateIntersections(size, foldLineCenter - reach, foldLineCenter + reach);
    if (!hits || ((*hits)[0] - (*hits)[1]).SqrMagnitude() < Mathf::Epsilon) return false;

    std::vector<Vector2> flat;
    std::vector<Vector2> flap;
    for (Vector2 corner : GeometryUtilities::Corners(size)) {
        // Nearer to the pin means on the pin's side of the bisector. A corner equally far from
        // both goes to the flat part.
        const bool isNearerToPin = (corner - pinPoint).SqrMagnitude() < (corner - dragPoint).SqrMagnitude();
        (isNearerToPin ? flap : flat).push_back(corner);
    }
    // Both parts get the two cut points, so that they share the fold as an edge and leave no gap.
    flat.insert(flat.end(), hits->begin(), hits->end());
    flap.insert(flap.end(), hits->begin(), hits->end());

    Mesh mesh;
    AddFan(mesh, std::move(flat), Side::Flat, size);
    AddFan(mesh, std::move(flap), Side::Flap, size);
    meshRenderer->SetMesh(std::move(mesh));
    return true;
}

void MeshFold::AddFan(Mesh& mesh, std::vector<Vector2> outline, Side side, Vector2 size) const {
    // The order is fixed before the flap is mirrored, so its triangles end up wound the other way
    // round, in keeping with its opposite normal.
    SortCounterClockwise(outline);
    const int first = static_cast<int>(mesh.Positions.size());
    for (Vector2 point : outline) {
        // Only the position is mirrored. The texture coordinate comes from the unfolded point, so
        // the flap keeps its own piece of the picture.
        mesh.Positions.push_back(side == Side::Flap ? GetMirrorPointByFoldLine(point) : point);
        mesh.Normals.push_back(side == Side::Flap ? BackNormal : MainNormal);
        mesh.Uvs.push_back(UvOf(point, size));
    }
    // All triangles share the first point: an outline of five gives (0, 1, 2), (0, 2, 3) and (0,
    // 3, 4), shifted by the vertices already in the mesh.
    for (int second = first + 1; second + 1 < static_cast<int>(mesh.Positions.size()); ++second) {
        mesh.Triangles.insert(mesh.Triangles.end(), {first, second, second + 1});
    }
}

Vector2 MeshFold::UvOf(Vector2 point, Vector2 size) const {
    const Vector2 half = size / 2;
    const Vector2 fraction{Mathf::InverseLerp(-half.x, half.x, point.x), Mathf::InverseLerp(-half.y, half.y, point.y)};
    if (!sprite) return fraction;
    // The sprite may fill only part of its texture. With a rect 100 pixels wide from x = 200 in a
    // texture 400 wide, the fraction 0.5 gives pixel 250 and a coordinate of 0.625.
    const Vector2 pixel = sprite->TextureRect().PointAt(fraction);
    return {pixel.x / sprite->GetTexture()->Width(), pixel.y / sprite->GetTexture()->Height()};
}

void MeshFold::OnUpdate() {
    // GenerateMesh records both positions before it builds, so a fold that fails is not tried
    // again until a point moves.
    if (HasMoved(*pinPointTransform, currentPinPoint) || HasMoved(*dragPointTransform, currentDragPoint))
        GenerateMesh();
}

Tween MeshFold::Flatten(Vector3 dragPoint, Vector3 pinPoint, float duration, Ease ease) {
    // The given points are fractions of the half size: with a bound of 4 by 2, (1, -1) becomes (2,
    // -1).
    const Vector3 halfSize(bound / 2, 1);
    dragPointTransform->SetLocalPosition(Vector3::Scale(dragPoint, halfSize));
    pinPointTransform->SetLocalPosition(Vector3::Scale(pinPoint, halfSize));
    Tweens::Kill(*dragPointTransform);
    return Tweens::LocalMove(*dragPointTransform, pinPointTransform->LocalPosition(), duration).SetEase(ease);
}

bool MeshFold::IsPointInsideBound(Vector2 point) const { return IsPointInsideExtrudedBound(point, 0); }

bool MeshFold::IsPointInsideExtrudedBound(Vector2 point, float extrudedRadius) const {
    return std::abs(point.x) <= bound.x / 2 + extrudedRadius && std::abs(point.y) <= bound.y / 2 + extrudedRadius;
}

Vector2 MeshFold::ClampPointToBound(Vector2 point, float extrudedRadius) const {
    const Vector2 half = bound / 2 + Vector2::Uniform(extrudedRadius);
    return {Mathf::Clamp(point.x, -half.x, half.x), Mathf::Clamp(point.y, -half.y, half.y)};
}

float MeshFold::GetDistancToFoldLine(Vector2 point) const {
    return GeometryUtilities::CalculateDistanceFromPointToLine(point, foldLineCenter, foldLineDirectionNorm);
}

Vector2 MeshFold::GetProjectedPointToFoldLine(Vector2 point) const {
    return GeometryUtilities::CalculateProjectFromPointToLine(point, foldLineCenter, foldLineDirectionNorm);
}

Vector2 MeshFold::GetMirrorPointByFoldLine(Vector2 point) const {
    return GeometryUtilities::CalculateMirroredPoint(point, foldLineCenter, foldLineDirectionNorm);
}

}  // namespace Utilities
