/*
 * Turns touches, or the mouse when there are none, into Press, Move and Release calls for each
 * pointer id. Press stores the handlers and the drag threshold in a Gesture, Move updates its
 * position and decides when a drag starts, and Release takes it out of the map and sends the
 * closing events. Move and Release ignore an id that has no gesture. The wheel needs no gesture
 * and goes to what is under the mouse.
 */
#include "platform/ui/events/PointerTracker.h"

#include "platform/input.h"
#include "platform/ui/Canvas.h"

namespace {

constexpr int Mouse = PointerEventData::MousePointerId;

RaycastResult FrontHit(Vector2 position) {
    const std::vector<RaycastResult> hits = EventSystem::RaycastAll(position);
    return hits.empty() ? RaycastResult{} : hits.front();
}

Ref<SceneObject> HandlerOf(const RaycastResult& hit, PointerEventKind kind) {
    // A miss becomes an empty handler, which Deliver answers with false, so callers need no check
    // of their own.
    return hit.Object ? EventSystem::FindHandler(*hit.Object, kind) : nullptr;
}

bool Deliver(const Ref<SceneObject>& handler, PointerEventKind kind, const PointerEventData& event) {
    return handler && EventSystem::Send(*handler, kind, event);
}

void DeliverWheel() {
    if (Input::WheelAxis() == 0) return;
    const PointerEventData event{.Position = Input::MousePosition(),
                                 .ScrollDelta = Input::WheelAxis() / Input::WheelAxisPerNotch,
                                 .PointerId = Mouse};
    Deliver(HandlerOf(FrontHit(event.Position), PointerEventKind::Scroll), PointerEventKind::Scroll, event);
}

}  // namespace

PointerTracker::PointerTracker() {
    // The callback captures this object's address, so the tracker must stay in place for as long
    // as it is registered.
    FrameLoop::Add(FramePhase::UiEvents, [this] { Input::TouchCount() > 0 ? TrackTouches() : TrackMouse(); });
}

void PointerTracker::TrackTouches() {
    for (const Touch& touch : Input::Touches()) {
        if (touch.Phase == TouchPhase::Began) Press(touch.FingerId, touch.Position);
        // Runs in the last phase too, so that Release tests for a click where the finger really
        // lifted.
        Move(touch.FingerId, touch.Position);
        // A touch that is over in any phase but Ended still gets its release, but no click.
        if (touch.IsOver()) Release(touch.FingerId, touch.Phase == TouchPhase::Ended);
    }
}

void PointerTracker::TrackMouse() {
    if (Input::GetMouseButtonDown()) Press(Mouse, Input::MousePosition());
    Move(Mouse, Input::MousePosition());
    // Not only in the frame of the release, which a touch may have had.
    if (!Input::GetMouseButton()) Release(Mouse, Input::GetMouseButtonUp());
    DeliverWheel();
}

void PointerTracker::Press(int pointerId, Vector2 position) {
    // Closes a gesture this id may still have, so that its handlers get their release before the
    // entry is replaced.
    Release(pointerId, false);
    const RaycastResult hit = FrontHit(position);
    if (!hit.Object) return;

    Gesture& gesture = gestures[pointerId] = Gesture();
    gesture.Data.Position = gesture.Data.PressPosition = position;
    gesture.Data.PressCamera = hit.EventCamera;
    gesture.Data.PointerId = pointerId;
    // Each kind is looked up on its own, so one press can click a button and drag the list around
    // it. All three are settled before Down is sent, because its handler may change the hierarchy.
    gesture.UpHandler = HandlerOf(hit, PointerEventKind::Up);
    gesture.ClickHandler = HandlerOf(hit, PointerEventKind::Click);
    gesture.DragHandler = HandlerOf(hit, PointerEventKind::Drag);
    // Converts canvas units to pixels: at a scale factor of 2, the 10 units become 20 pixels. A
    // collider has no canvas, so the factor for the default resolution is used.
    gesture.DragThreshold =
        EventSystem::DragThreshold *
        (hit.RootCanvas ? hit.RootCanvas->ScaleFactor() : Canvas::ScaleFactor(Canvas::DefaultReferenceResolution));
    Deliver(HandlerOf(hit, PointerEventKind::Down), PointerEventKind::Down, gesture.Data);
    Deliver(gesture.DragHandler, PointerEventKind::PotentialDrag, gesture.Data);
}

void PointerTracker::Move(int pointerId, Vector2 position) {
    const auto found = gestures.find(pointerId);
    if (found == gestures.end()) return;
    Gesture& gesture = found->second;
    PointerEventData& event = gesture.Data;
    event.Delta = position - event.Position;
    event.Position = position;
    // The position is stored before this exit because Release needs it even when nothing can be
    // dragged.
    if (!gesture.DragHandler || event.Delta == Vector2()) return;

    if (!gesture.IsDragging) {
        // Measured from the press and not from the last event, so slow movement adds up to a drag
        // as well.
        if (Vector2::Distance(position, event.PressPosition) <= gesture.DragThreshold) return;
        gesture.IsDragging = true;
        // The move that begins a drag is its first drag event only for a handler that has no use for beginnings.
        if (Deliver(gesture.DragHandler, PointerEventKind::BeginDrag, event)) return;
    }
    Deliver(gesture.DragHandler, PointerEventKind::Drag, event);
}

void PointerTracker::Release(int pointerId, bool mayClick) {
    // Taken out before any handler runs, so each gesture is released once, although TrackMouse
    // calls this in every frame with the button up.
    const auto ended = gestures.extract(pointerId);
    if (!ended) return;
    const Gesture& gesture = ended.mapped();
    // Decided before Up is sent, whose handler may move or hide what is under the pointer. The
    // handlers are compared, not the graphics: pressing a button's label and letting go on its
    // background is still a click.
    const bool isClick = mayClick && !gesture.IsDragging && gesture.ClickHandler &&
                         HandlerOf(FrontHit(gesture.Data.Position), PointerEventKind::Click) == gesture.ClickHandler;

    Deliver(gesture.UpHandler, PointerEventKind::Up, gesture.Data);
    if (isClick) Deliver(gesture.ClickHandler, PointerEventKind::Click, gesture.Data);
    if (gesture.IsDragging) Deliver(gesture.DragHandler, PointerEventKind::EndDrag, gesture.Data);
}
