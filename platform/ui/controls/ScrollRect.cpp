/*
 * Moves the content through its anchored position, one axis at a time, in answer to drags, the
 * wheel, the position setters and, between drags, leftover speed or a spring. TravelAlong supplies
 * the range they all work from. A drag starts in OnBeginDrag, which stores where pointer and
 * content were, and lasts until OnEndDrag, LateUpdate or OnDisable clears it. Meanwhile LateUpdate
 * measures the speed that Coast uses after release. Each LateUpdate with content ends by reporting
 * a changed position.
 */
#include "platform/ui/controls/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/events/EventSystem.h"

namespace {

constexpr float RubberStiffness = 0.55f;
// How quickly, per second, the fling speed follows the finger's.
constexpr float VelocityTracking = 10;
constexpr float RestingSpeed = 1;
constexpr float RestingDistance = 0.01f;

// The part of a pull past the end that the content follows: less and less, and never a whole view.
float Rubber(float overshoot, float viewLength) {
    const float pull = overshoot * RubberStiffness;
    // Nears the view length but never reaches it, and keeps the sign of the pull. In a view of
    // 1000, an overshoot of 100 gives a pull of 55 and a result of about 52.
    return viewLength > 0 ? pull / (1 + std::abs(pull) / viewLength) : 0;
}

// Advances a critically damped spring that rests at offset 0.
void Spring(float& offset, float& speed, float seconds, float deltaTime) {
    // The lower bound keeps an elasticity of zero from dividing by zero.
    const float frequency = 2 / std::max(seconds, 0.001f);
    const float decay = std::exp(-frequency * deltaTime);
    // This is the exact solution for the time step, not an approximation, so long frames cannot
    // make the spring blow up. Both lines below need the drift taken from the old offset and
    // speed.
    const float drift = (speed + frequency * offset) * deltaTime;
    offset = (offset + drift) * decay;
    speed = (speed - frequency * drift) * decay;
}

}  // namespace

Vector2 ScrollRect::NormalizedPosition() const {
    Vector2 normalized;
    if (!content) return normalized;
    for (const Axis axis : BothAxes) {
        const Travel travel = TravelAlong(axis);
        const float length = travel.Max - travel.Min;
        const float moved = travel.Max - Along(content->AnchoredPosition(), axis);
        // Counted from Max, because the content moves left or down as the value rises: with a
        // range of -500 to 0, position -125 gives 0.25. An axis with no room to scroll is skipped,
        // which also avoids dividing by zero.
        if (length > RestingDistance) normalized = With(normalized, axis, moved / length);
    }
    return normalized;
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(Axis::Horizontal, value); }

void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(Axis::Vertical, value); }

void ScrollRect::OnPotentialDrag(const PointerEventData&) { StopMovement(); }

void ScrollRect::OnBeginDrag(const PointerEventData& event) {
    if (!content || !IsActiveAndEnabled()) return;
    // Measured in the viewport, which stays still, rather than in the content, which moves with
    // the drag.
    const auto point = RectTransformUtility::ScreenPointToLocalPoint(View(), event.Position, event.PressCamera.Get());
    if (!point) return;
    drag = Drag{*point, content->AnchoredPosition(), event.PointerId};
    lastPosition = content->AnchoredPosition();
    StopMovement();
}

void ScrollRect::OnDrag(const PointerEventData& event) {
    if (!content || !drag || event.PointerId != drag->PointerId) return;
    const auto point = RectTransformUtility::ScreenPointToLocalPoint(View(), event.Position, event.PressCamera.Get());
    if (!point) return;
    for (const Axis axis : BothAxes) {
        if (!Scrolls(axis)) continue;
        // Worked out from the start of the drag, not from the last event, so the damping past an
        // end does not add up and the content meets the finger again on the way back.
        const float wanted = Along(drag->ContentStart + *point - drag->PointerStart, axis);
        const float inside = TravelAlong(axis).Clamp(wanted);
        const bool stretches = movementType == MovementType::Elastic;
        MoveContent(axis, inside + (stretches ? Rubber(wanted - inside, Along(View().Size(), axis)) : 0));
    }
}

void ScrollRect::OnEndDrag(const PointerEventData& event) {
    if (drag && event.PointerId == drag->PointerId) drag.reset();
}

void ScrollRect::OnScroll(const PointerEventData& event) {
    if (!content || drag || !(horizontal || vertical)) return;
    // Turning the wheel away shows what is above, or to the left.
    const Axis axis = vertical ? Axis::Vertical : Axis::Horizontal;
    const float step = event.ScrollDelta * scrollSensitivity * (vertical ? -1.0f : 1.0f);
    // The wheel stops at the ends even in elastic mode.
    MoveContent(axis, TravelAlong(axis).Clamp(Along(content->AnchoredPosition(), axis) + step));
    StopMovement();
}

void ScrollRect::LateUpdate() {
    if (!content) return;
    // The travel depends on the content's size, so pending layout has to be done before anything
    // below measures it.
    Layout::RebuildIfNeeded(*content);
    // A child that passed on the beginning of a drag may keep its end to itself.
    if (drag && drag->PointerId && !EventSystem::IsPointerDown(*drag->PointerId)) drag.reset();

    const float deltaTime = Time::UnscaledDeltaTime();
    if (!drag) {
        if (horizontal) Coast(Axis::Horizontal, deltaTime);
        if (vertical) Coast(Axis::Vertical, deltaTime);
    } else if (inertia && deltaTime > 0) {
        const Vector2 fingerVelocity = (content->AnchoredPosition() - lastPosition) / deltaTime;
        // Smooths out jitter: a frame of 0.02 seconds moves the speed a fifth of the way to the
        // finger's. Holding still before release therefore lets the fling die down.
        velocity = Mathf::Lerp(velocity, fingerVelocity, deltaTime * VelocityTracking);
    }
    lastPosition = content->AnchoredPosition();
    // Comes last, so that it sees where the frame's movement ended.
    ReportChange();
}

void ScrollRect::OnDisable() {
    drag.reset();
    StopMovement();
}

const RectTransform& ScrollRect::View() const { return viewport ? *viewport : GetRectTransform(); }

ScrollRect::Travel ScrollRect::TravelAlong(Axis axis) const {
    const RectTransform& moved = *content;
    const Rect view = View().GetRect();
    const Rect own = moved.GetRect();
    const float scale = Along(moved.LocalScale().XY(), axis);
    // The part of the local position that does not come from the anchored position; subtracting it
    // turns the limits below into anchored positions.
    const float origin = Along(moved.LocalPosition().XY() - moved.AnchoredPosition(), axis);
    // Solves for the position at which the edges meet. For a view from 0 to 500 and unscaled
    // content from 0 to 2000, with no origin offset, Min is 500 - 2000 = -1500 and Max is 0.
    const Travel travel{Along(view.Max(), axis) - Along(own.Max(), axis) * scale - origin,
                        Along(view.Min(), axis) - Along(own.Min(), axis) * scale - origin};
    if (travel.Min <= travel.Max) return travel;
    // Content smaller than the view rests where its pivot says: against an edge, or in the middle.
    const float rest = Mathf::Lerp(travel.Max, travel.Min, Along(moved.Pivot(), axis));
    // Equal ends pin the content: Clamp returns this position for any input, and
    // NormalizedPosition skips the axis.
    return {rest, rest};
}

void ScrollRect::SetNormalizedPosition(Axis axis, float value) {
    if (!content) return;
    Layout::RebuildIfNeeded(*content);
    const Travel travel = TravelAlong(axis);
    // Unclamped, so a value outside 0 to 1 puts the content past an end, from where Coast brings
    // it back.
    MoveContent(axis, Mathf::LerpUnclamped(travel.Max, travel.Min, value));
    velocity = With(velocity, axis, 0);
}

void ScrollRect::MoveContent(Axis axis, float position) {
    content->SetAnchoredPosition(With(content->AnchoredPosition(), axis, position));
}

void ScrollRect::Coast(Axis axis, float deltaTime) {
    const Travel travel = TravelAlong(axis);
    float position = Along(content->AnchoredPosition(), axis);
    float speed = Along(velocity, axis);
    const float inside = travel.Clamp(position);
    float overshoot = position - inside;

    // Past an end, the spring takes over along with the speed the fling still had, so the content
    // may run on a little before it returns.
    if (movementType == MovementType::Elastic && std::abs(overshoot) > RestingDistance) {
        Spring(overshoot, speed, elasticity, deltaTime);
        const bool isBack = std::abs(overshoot) <= RestingDistance;
        position = isBack ? inside : inside + overshoot;
        if (isBack) speed = 0;
    } else {
        // Raising the rate to the frame time makes the slowdown independent of the frame rate: at
        // 0.135, a speed of 1000 is 135 after one second, in however many frames. Speeds of 1 or
        // less become zero, so the fling does end.
        speed = inertia && std::abs(speed) > RestingSpeed ? speed * std::pow(decelerationRate, deltaTime) : 0;
        position += speed * deltaTime;
    }
    // Elastic content may cross the end here and springs back from the next frame on; clamped
    // content stops dead.
    if (movementType == MovementType::Clamped && std::abs(position - travel.Clamp(position)) > RestingDistance) {
        position = travel.Clamp(position);
        speed = 0;
    }
    MoveContent(axis, position);
    velocity = With(velocity, axis, speed);
}

void ScrollRect::ReportChange() {
    const Vector2 position = NormalizedPosition();
    // Starts out empty, which equals no position, so the first call reports even if nothing has
    // moved.
    if (reportedPosition == position) return;
    reportedPosition = position;
    onValueChanged.Invoke(position);
}
