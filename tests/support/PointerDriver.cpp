/*
 * Turns the actions of a hand into injected mouse or touch input. Press, Move and Release each
 * step a frame, so the game sees them one after another, and the longer gestures are built from
 * them. The last position is kept, since a glide starts from there.
 */
#include "tests/support/PointerDriver.h"

#include <stdexcept>

#include "platform/input.h"
#include "platform/ui.h"
#include "tests/support/TestWorld.h"

namespace {

// The first match wins when several buttons share the name.
const Button* FindButton(const std::string& name, const SceneObject& within) {
    for (const Button* button : within.GetComponentsInChildren<Button>()) {
        if (button->Object().Name() == name) return button;
    }
    return nullptr;
}

}  // namespace

void PointerDriver::Press(Vector2 point) {
    position = point;
    if (fingerId == Mouse) {
        // A mouse press carries no position of its own, so the mouse has to be moved there first;
        // a touch brings its point along.
        InputInjection::MoveMouse(point);
        InputInjection::PressMouse();
    } else {
        InputInjection::BeginTouch(fingerId, point);
    }
    world.Step();
}

void PointerDriver::Move(Vector2 point) {
    position = point;
    fingerId == Mouse ? InputInjection::MoveMouse(point) : InputInjection::MoveTouch(fingerId, point);
    world.Step();
}

void PointerDriver::Release() {
    fingerId == Mouse ? InputInjection::ReleaseMouse() : InputInjection::EndTouch(fingerId);
    world.Step();
}

void PointerDriver::Glide(Vector2 point, int frames) {
    const Vector2 start = position;
    // From x = 0 to 100 in 10 frames this visits 10, 20 and so on up to 90. The last move uses the
    // point itself, so rounding cannot miss it. With one frame or fewer, only that move is made.
    for (int frame = 1; frame < frames; ++frame) {
        Move(Mathf::Lerp(start, point, static_cast<float>(frame) / static_cast<float>(frames)));
    }
    Move(point);
}

void PointerDriver::ScrollWheel(Vector2 point, float notches) {
    // The wheel belongs to the mouse even when this driver is a finger, and `position` stays as it
    // was.
    InputInjection::MoveMouse(point);
    InputInjection::ScrollWheel(notches);
    world.Step();
}

void PointerDriver::Click(Vector2 point) {
    Press(point);
    Release();
}

void PointerDriver::ClickButton(const std::string& name, const SceneObject* within) {
    const Button* button = within ? FindButton(name, *within) : nullptr;
    for (const Transform* root : SceneObject::Roots()) {
        if (!within && !button) button = FindButton(name, root->Object());
    }
    if (!button) throw std::runtime_error("No active button is named '" + name + "'");
    Click(button->Object());
}

void PointerDriver::Drag(Vector2 from, Vector2 to, int frames) {
    // With the default of 10 frames for the glide, a drag takes 12 in all.
    Press(from);
    Glide(to, frames);
    Release();
}

Vector2 PointerDriver::ScreenPoint(const Transform& transform) {
    const auto* rect = dynamic_cast<const RectTransform*>(&transform);
    // A UI object's position is its pivot, which need not be its middle, so the rectangle is used.
    // A RectTransform outside a canvas counts as a world object.
    if (rect && Canvas::RootOf(transform)) return RectTransformUtility::ScreenRect(*rect).Center();
    return ScreenPoint(transform.Position());
}

Vector2 PointerDriver::ScreenPoint(const SceneObject& object) { return ScreenPoint(object.GetTransform()); }

Vector2 PointerDriver::ScreenPoint(Vector3 worldPosition) {
    return Camera::Main()->WorldToScreenPoint(worldPosition).XY();
}
