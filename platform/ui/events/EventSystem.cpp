/*
 * Finds the components on an object that take a kind of pointer event, and calls them. CallOf
 * turns a component and a kind into a bound call, or an empty function when there is no match.
 * Send runs these calls on one object, while FindHandler uses them only as a test as it climbs the
 * parents. IsPointerDown stands apart and reads the input state directly.
 */
#include "platform/ui/events/EventSystem.h"

#include <algorithm>
#include <functional>

#include "platform/input.h"

namespace {

using HandlerCall = std::function<void(const PointerEventData&)>;

template <typename Handler>
HandlerCall CallOf(Component& component, void (Handler::*method)(const PointerEventData&)) {
    auto* handler = dynamic_cast<Handler*>(&component);
    // The bound call holds a plain pointer and does not keep the component alive, so make it just
    // before use and do not store it.
    return handler ? HandlerCall(std::bind_front(method, handler)) : HandlerCall();
}

// Empty when the component does not take this kind of event now.
HandlerCall CallOf(Component& component, PointerEventKind kind) {
    if (component.IsDestroyed()) return {};
    // Whatever a press set going must be able to end, so a release also reaches what was switched off meanwhile.
    if (kind != PointerEventKind::Up && !component.IsActiveAndEnabled()) return {};
    switch (kind) {
        case PointerEventKind::Down: return CallOf(component, &IPointerDownHandler::OnPointerDown);
        case PointerEventKind::Up: return CallOf(component, &IPointerUpHandler::OnPointerUp);
        case PointerEventKind::Click: return CallOf(component, &IPointerClickHandler::OnPointerClick);
        case PointerEventKind::PotentialDrag: return CallOf(component, &IDragHandler::OnPotentialDrag);
        case PointerEventKind::BeginDrag: return CallOf(component, &IBeginDragHandler::OnBeginDrag);
        case PointerEventKind::Drag: return CallOf(component, &IDragHandler::OnDrag);
        case PointerEventKind::EndDrag: return CallOf(component, &IEndDragHandler::OnEndDrag);
        case PointerEventKind::Scroll: return CallOf(component, &IScrollHandler::OnScroll);
    }
    return {};
}

bool Handles(const SceneObject& object, PointerEventKind kind) {
    return std::ranges::any_of(object.Components(), [kind](Component* component) {
        // The extra active test matters for Up, which CallOf also grants to disabled components:
        // they may receive a release, but must not be chosen as the handler of a new press.
        return component->IsActiveAndEnabled() && CallOf(*component, kind);
    });
}

}  // namespace

bool EventSystem::Send(SceneObject& object, PointerEventKind kind, const PointerEventData& event) {
    bool handled = false;
    // A copy, because a handler may add or destroy components.
    for (Component* component : std::vector(object.Components())) {
        // Looked up inside the loop, not beforehand, so a component that an earlier handler
        // destroyed is skipped.
        const HandlerCall call = CallOf(*component, kind);
        if (!call) continue;
        // Set before the call: the result says that a handler was there, not how its call went.
        handled = true;
        Log::Guarded([&] { call(event); });
    }
    return handled;
}

SceneObject* EventSystem::FindHandler(SceneObject& object, PointerEventKind kind) {
    // Starts with the object itself, so an object that handles the event hides its parents from
    // it.
    for (const Transform* node = &object.GetTransform(); node; node = node->Parent()) {
        if (Handles(node->Object(), kind)) return &node->Object();
    }
    return nullptr;
}

bool EventSystem::IsPointerDown(int pointerId) {
    if (pointerId == PointerEventData::MousePointerId) return Input::GetMouseButton();
    // A finger that lifts in this frame can still be in the list, so being listed is not enough.
    return std::ranges::any_of(
        Input::Touches(), [pointerId](const Touch& touch) { return touch.FingerId == pointerId && !touch.IsOver(); });
}
