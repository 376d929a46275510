#pragma once

#include <vector>

#include "platform/engine.h"
#include "platform/render.h"
#include "platform/tween.h"

namespace Utilities {

// Draws a sprite folded over the perpendicular bisector of a pin point and a drag point. The part on the pin's side is
// mirrored over that line and shows the back of the paper; it flattens out as the drag point nears the pin.
class MeshFold final : public Component {
public:
    static constexpr Vector3 MainNormal{0, 0, 1};
    static constexpr Vector3 BackNormal{0, 0, -1};

    // Set by the scene builder.
    MeshRenderer* meshRenderer = nullptr;
    Transform* pinPointTransform = nullptr;
    Transform* dragPointTransform = nullptr;

    // Takes the renderer's material as its own, once.
    void Init();
    // Takes over the renderer's sprite, size and place, and builds the first mesh. False when it has no sprite.
    bool UpdateSprite(const SpriteRenderer& spriteRenderer, Vector3 dragPoint, Vector3 pinPoint);
    // Both are false, and keep the previous mesh, when the fold line does not cut the rectangle.
    bool GenerateMesh();
    bool GenerateMesh(Vector2 size, Vector2 pinPoint, Vector2 dragPoint);
    // Rebuilds the mesh if a point has moved. The driver calls it every frame.
    void OnUpdate();
    // Puts both points on the sprite (-1 to 1 across it) and glides the drag point onto the pin, which unfolds it.
    Tween Flatten(Vector3 dragPoint, Vector3 pinPoint, float duration, Ease ease);

    // The sprite's width and height in world units, centred on this object.
    Vector2 Bound() const { return bound; }
    bool IsPointInsideBound(Vector2 point) const;
    bool IsPointInsideExtrudedBound(Vector2 point, float extrudedRadius) const;
    Vector2 ClampPointToBound(Vector2 point, float extrudedRadius) const;

    // About the fold line of the last build.
    float GetDistancToFoldLine(Vector2 point) const;
    Vector2 GetProjectedPointToFoldLine(Vector2 point) const;
    Vector2 GetMirrorPointByFoldLine(Vector2 point) const;

private:
    enum class Side { Flat, Flap };

    void AddFan(Mesh& mesh, std::vector<Vector2> outline, Side side, Vector2 size) const;
    Vector2 UvOf(Vector2 point, Vector2 size) const;

    MaterialPtr mainMaterial;
    Vector2 bound;
    SpritePtr sprite;
    Vector2 currentPinPoint;
    Vector2 currentDragPoint;
    Vector2 foldLineCenter;
    Vector2 foldLineDirectionNorm;
};

}  // namespace Utilities
