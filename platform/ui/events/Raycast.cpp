#include <algorithm>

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
    const Image* shape = mask && !mask->inverted ? mask->Shape() : nullptr;
    return shape && !ray.Hits(shape->GetRectTransform());
}

// Appends in drawing order.
void CollectHits(Transform& transform, const UINode& node, const Ray& ray, std::vector<RaycastResult>& hits) {
    if (node.Group && !node.Group->BlocksRaycasts()) return;
    if (const RectTransform* rect = transform.AsRect()) {
        if (node.Clips && !ray.Hits(*rect)) return;
        if (node.OwnGraphic && node.OwnGraphic->RaycastTarget() && ray.Hits(*rect)) {
            hits.push_back({&transform.Object(), ray.RootCanvas});
        }
    }
    if (IsMaskedOut(node.ShapeMask, ray)) return;
    for (Transform* child : transform.Children()) {
        if (!child->Object().ActiveSelf()) continue;
        const UINode childNode = UINode::Of(child->Object());
        if (!childNode.LeavesParentCanvas()) CollectHits(*child, childNode, ray, hits);
    }
}

}  // namespace

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) {
    auto& canvases = RunState<CanvasList>();
    canvases.FitAll();

    std::vector<RaycastResult> hits;
    for (const Canvas* canvas : canvases.BackToFront()) {
        Transform& transform = canvas->GetTransform();
        const InheritedState above = InheritedState::Of(transform.Parent());
        if (!above.CanvasesEnabled || !above.BlocksRaycasts) continue;
        const Ray ray{screenPoint, Canvas::RootOf(transform), canvas->WorldCamera()};
        CollectHits(transform, UINode::Of(canvas->Object()), ray, hits);
    }
    std::ranges::reverse(hits);
    return hits;
}
