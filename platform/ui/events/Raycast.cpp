/*
 * Lists what lies under a screen point, first by walking the transforms of each canvas, then by
 * testing colliders against the main camera. The walk appends in drawing order, so its hits are
 * reversed before the colliders, already sorted front to back, are added behind them. Group, clip
 * and mask checks cut off whole branches on the way down, so a node is reached only if those above
 * it in the walk let the point through.
 */
#include <algorithm>
#include <tuple>

#include "platform/physics/Collider2D.h"
#include "platform/render/Renderer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasList.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/UINode.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Mask.h"

namespace {

// A screen point on its way through one canvas.
struct Ray {
    Vector2 Point;
    Canvas* RootCanvas;
    const Camera* ViewCamera;

    bool Hits(const RectTransform& rect) const {
        return RectTransformUtility::ContainsScreenPoint(rect, Point, ViewCamera);
    }
};

bool IsMaskedOut(const Mask* mask, const Ray& ray) {
    // An inverted mask leaves the shape null and so rejects no point. For other masks the shape's
    // rectangle decides, not its pixels.
    const Image* shape = mask && !mask->inverted ? mask->Shape() : nullptr;
    return shape && !ray.Hits(shape->GetRectTransform());
}

// Appends in drawing order.
void CollectHits(Transform& transform, const UINode& node, const Ray& ray, std::vector<RaycastResult>& hits) {
    if (node.Group && !node.Group->BlocksRaycasts()) return;
    if (const RectTransform* rect = transform.AsRect()) {
        // Clipping drops the node's own graphic along with its children, whereas the mask test
        // below comes after that graphic and cuts off only the children.
        if (node.Clips && !ray.Hits(*rect)) return;
        if (node.OwnGraphic && node.OwnGraphic->RaycastTarget() && ray.Hits(*rect)) {
            hits.push_back({&transform.Object(), ray.RootCanvas, ray.RootCanvas->WorldCamera()});
        }
    }
    if (IsMaskedOut(node.ShapeMask, ray)) return;
    for (Transform* child : transform.Children()) {
        if (!child->Object().ActiveSelf()) continue;
        const UINode childNode = UINode::Of(child->Object());
        // RaycastAll starts a walk at each canvas in its list, so going into such a child here
        // could report its graphics twice.
        if (!childNode.LeavesParentCanvas()) CollectHits(*child, childNode, ray, hits);
    }
}

// A collider's place in the drawing order of what it carries: sorting layer, sorting order, then the nearer.
auto DrawingPlace(const Collider2D& collider, const Camera& camera) {
    const auto* renderer = collider.Object().GetComponent<Renderer>();
    const float distance = camera.WorldToScreenPoint(collider.GetTransform().Position()).z;
    // Negated because the sort puts greater places first: of distances 3 and 5, -3 is the greater,
    // so the nearer collider wins.
    return std::tuple(renderer ? renderer->GetSortingLayer() : SortingLayer::Default,
                      renderer ? renderer->SortingOrder() : 0, -distance);
}

// Appends front to back; of two in the same place, the one enabled later is in front.
void CollectWorldHits(Vector2 screenPoint, std::vector<RaycastResult>& hits) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const Vector2 point = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0}).XY();
    std::vector<Collider2D*> hit;
    for (Collider2D* collider : Collider2D::All()) {
        // The mask has one bit per layer: layer 5 is seen when bit 5 is set.
        const bool seen = (camera->CullingMask() >> collider->Object().Layer()) & 1u;
        if (seen && !collider->IsDestroyed() && collider->OverlapPoint(point)) hit.push_back(collider);
    }
    // The sort is stable and keeps equals in their order, so reversing first is what puts the
    // later of two equals in front.
    std::ranges::reverse(hit);
    std::ranges::stable_sort(hit, std::ranges::greater(),
                             [&](const Collider2D* c) { return DrawingPlace(*c, *camera); });
    for (Collider2D* collider : hit) hits.push_back({&collider->Object(), nullptr, camera});
}

}  // namespace

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) {
    auto& canvases = RunState<CanvasList>();
    canvases.FitAll();

    std::vector<RaycastResult> hits;
    for (const Canvas* canvas : canvases.BackToFront()) {
        Transform& transform = canvas->GetTransform();
        // The walk begins at the canvas itself, so what its ancestors impose must be asked for
        // here; a group on the canvas is checked in CollectHits.
        const InheritedState above = InheritedState::Of(transform.Parent());
        if (!above.CanvasesEnabled || !above.BlocksRaycasts) continue;
        const Ray ray{screenPoint, Canvas::RootOf(transform), canvas->WorldCamera()};
        CollectHits(transform, UINode::Of(canvas->Object()), ray, hits);
    }
    // Must come before the colliders are added, or they would end up in front of the graphics and
    // in the wrong order.
    std::ranges::reverse(hits);
    CollectWorldHits(screenPoint, hits);
    return hits;
}
