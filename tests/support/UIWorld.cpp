/*
 * Builds rectangles and canvases for interface tests, each on a new object; a rectangle without a
 * parent goes onto the world's own canvas.
 */
#include "tests/support/UIWorld.h"

RectTransform& UIWorld::AddRect(const std::string& name, Rect area, Transform* parent) {
    RectTransform& rect = SceneObject::CreateUI(name, parent ? parent : &canvas.GetTransform()).GetRectTransform();
    // With both anchors in the parent's bottom left corner the offsets are plain distances from
    // it, so an area from (10, 20) to (110, 70) keeps those numbers.
    rect.SetAnchors({}, {});
    rect.SetOffsets(area.Min(), area.Max());
    return rect;
}

RectTransform& UIWorld::AddBox(const std::string& name, Rect area, Transform* parent, Color color) {
    RectTransform& rect = AddRect(name, area, parent);
    rect.Object().AddComponent<Image>().SetColor(color);
    return rect;
}

Canvas& UIWorld::AddCameraCanvas(Vector2 cameraPosition) {
    Camera& camera = Spawn<Camera>("Camera");
    camera.GetTransform().SetPosition({cameraPosition, -10});
    Canvas& added = AddCanvas("Camera canvas");
    added.SetRenderMode(RenderMode::Camera);
    added.SetWorldCamera(&camera);
    return added;
}

// Also initialises the `canvas` member, which works because the TestWorld base has started the
// engine by then.
Canvas& UIWorld::AddCanvas(const std::string& name) { return SceneObject::CreateUI(name).AddComponent<Canvas>(); }
