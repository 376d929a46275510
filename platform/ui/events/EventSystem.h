#pragma once

#include <vector>

#include "platform/engine.h"
#include "platform/ui/events/PointerHandlers.h"

class Camera;
class Canvas;

enum class PointerEventKind { Down, Up, Click, PotentialDrag, BeginDrag, Drag, EndDrag, Scroll };

struct RaycastResult {
    Ref<SceneObject> Object;  // carries the graphic or the collider that was hit
    Ref<Canvas> RootCanvas;   // empty for a collider
    Ref<Camera> EventCamera;  // what it was seen through; empty on an overlay canvas
};

// Turns touches and the mouse into pointer events. It runs by itself as soon as there is a canvas.
//
// Each kind of event goes to the nearest object, from the graphic hit upwards, that handles that kind. Who gets the
// release and the drag is settled at the press. A click needs press and release on one handler and no drag between.
namespace EventSystem {

// A pointer must travel further than this, in canvas units, for a drag to begin.
inline constexpr float DragThreshold = 10;

// Every raycast target under a screen point, front to back: the canvases' graphics (the overlays first), then the
// colliders that the game camera sees.
std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);

// Hands an event to the enabled handlers on one object: no raycast, no passing to its parents. False if it has none.
bool Send(SceneObject& object, PointerEventKind kind, const PointerEventData& event);

// The nearest object, from this one upwards, that handles a kind of event; null if there is none.
SceneObject* FindHandler(SceneObject& object, PointerEventKind kind);

// Whether a finger (or the mouse's left button) is down.
bool IsPointerDown(int pointerId);

}  // namespace EventSystem
