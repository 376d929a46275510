#include "platform/physics/Collider2D.h"

#include <cmath>

#include "platform/ui/events/PointerTracker.h"

namespace {
struct Colliders {
    std::vector<Collider2D*> Enabled;
};
}  // namespace

const std::vector<Collider2D*>& Collider2D::All() { return RunState<Colliders>().Enabled; }

bool Collider2D::OverlapPoint(Vector2 worldPoint) const {
    const Vector3 scale = GetTransform().LossyScale();
    // A shape scaled to nothing covers nothing, and its matrix has no inverse.
    if (std::abs(scale.x) < 1e-6f || std::abs(scale.y) < 1e-6f) return false;
    const Vector3 local =
        GetTransform().InverseTransformPoint({worldPoint.x, worldPoint.y, GetTransform().Position().z});
    return Polygon::Contains(LocalPaths(), local.XY());
}

// A collider takes pointer events, so it brings the event system as a canvas does.
void Collider2D::Awake() { RunState<PointerTracker>(); }

void Collider2D::OnEnable() { RunState<Colliders>().Enabled.push_back(this); }

void Collider2D::OnDisable() { std::erase(RunState<Colliders>().Enabled, this); }
