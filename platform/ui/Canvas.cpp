/*
 * Finds the root canvas that gives a nested one its mode, camera and scale, and makes a
 * screen-filling root cover the screen. The setters store a value and refit at once, but
 * FitToScreen does nothing until Awake has listed the canvas, so values set before that take
 * effect with Awake's own fit. After that, CanvasList refits the canvas in each frame's layout
 * phase.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/ui/CanvasDrawing.h"
#include "platform/ui/CanvasList.h"
#include "platform/ui/events/PointerTracker.h"

void Canvas::SetRenderMode(RenderMode mode) {
    renderMode = mode;
    FitToScreen();
}

Camera* Canvas::WorldCamera() const {
    const Canvas& root = Root();
    if (root.renderMode == RenderMode::Overlay) return nullptr;
    return root.worldCamera ? root.worldCamera.Get() : Camera::Main().Get();
}

void Canvas::SetWorldCamera(Camera* camera) {
    worldCamera = camera;
    FitToScreen();
}

void Canvas::SetReferenceResolution(Vector2 size) {
    referenceResolution = size;
    FitToScreen();
}

float Canvas::ScaleFactor() const { return ScaleFactor(Root().referenceResolution); }

float Canvas::ScaleFactor(Vector2 reference) {
    const Vector2 screen = Screen::Size();
    // The smaller ratio lets the whole reference size fit. With 1080x1920 on a 1080x2400 screen
    // the ratios are 1 and 1.25, so the factor is 1 and the canvas becomes 1080x2400 units, with
    // the extra room in its height.
    return std::min(screen.x / reference.x, screen.y / reference.y);
}

const Canvas& Canvas::Root() const {
    const Transform* parent = GetTransform().Parent();
    const Canvas* outer = parent ? RootOf(*parent) : nullptr;
    return outer ? *outer : *this;
}

Canvas* Canvas::RootOf(const Transform& transform) {
    Canvas* root = nullptr;
    for (const Transform* node = &transform; node; node = node->Parent()) {
        // Each canvas found higher up replaces the one before, so the outermost wins.
        if (Canvas* canvas = node->Object().GetComponent<Canvas>()) root = canvas;
    }
    return root;
}

void Canvas::FitToScreen() {
    // While its tree is being built, a canvas cannot tell yet whether it is a root.
    if (!isListed || !IsRoot() || renderMode == RenderMode::World) return;

    const Camera* camera = WorldCamera();
    const Vector2 screen = Screen::Size();
    const float scaleFactor = ScaleFactor();
    // The camera's view is twice its orthographic size high: size 5 on a screen 2000 pixels high
    // gives 0.005 world units per pixel.
    const float unitsPerPixel = camera ? 2 * camera->OrthographicSize() / screen.y : 1;
    const Vector3 scale = Vector3::Uniform(scaleFactor * unitsPerPixel);
    const Vector3 centre = camera ? camera->GetTransform().Position().XY() : screen / 2;

    RectTransform& rect = GetRectTransform();
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSize(screen / scaleFactor);
    // Writing these drops the cached matrices of the whole tree.
    if (rect.LocalScale() != scale) rect.SetLocalScale(scale);
    if (rect.Position() != centre) rect.SetPosition(centre);
}

void Canvas::Draw(Painter& painter) {
    if (SortsByItself()) DrawCanvas(*this, painter);
}

void Canvas::Awake() {
    RunState<CanvasList>().Add(*this);
    RunState<PointerTracker>();
    // Must be set before the call below, which returns early without it.
    isListed = true;
    FitToScreen();
}
