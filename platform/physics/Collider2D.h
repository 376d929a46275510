#pragma once

#include <vector>

#include "platform/engine.h"
#include "platform/physics/Polygon.h"

// A shape in its object's local space. It takes pointer events seen through the game camera (after the interface),
// and it is the shape of the `Rigidbody2D` on its object; one without a body only takes pointer events.
class Collider2D : public Component {
public:
    // The enabled, active ones, in the order they were enabled.
    static const std::vector<Collider2D*>& All();

    // The shape's outlines in local space; a path inside another is a hole for pointers.
    virtual std::vector<Path> LocalPaths() const = 0;
    // Whether a point of the world (z left out) lies on the shape as its object is placed, turned and scaled now.
    bool OverlapPoint(Vector2 worldPoint) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};
