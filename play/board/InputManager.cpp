/*
 * Moves and scales the board's holder each frame from touch, mouse, wheel and automatic panning.
 * Input is applied first and may carry the board past its limits, with reduced effect; the two
 * clamp steps then pull it back part of the way in each frame, which makes the bounds elastic. The
 * zoom is kept only as the holder's scale, and the position bounds are worked out from it. A pinch
 * cancels a drag and holds off new ones for a short time.
 */
#include "play/board/InputManager.h"

#include <algorithm>
#include <cmath>

#include "core/utils/Pointer.h"
#include "platform/input.h"
#include "platform/render.h"
#include "play/level/LevelManager.h"
#include "play/tutorial/Tutorial.h"

namespace {

constexpr float PinchFactor = 0.1f;
constexpr float WheelFactor = 100.0f;
constexpr float WheelDeadZone = 0.01f;
// One wheel notch or a quick pinch can exceed the whole zoom, which would turn the board inside out.
constexpr float SmallestZoom = 0.5f;

void EndZoomTutorial() {
    if (Tutorial::Ins()->IsZoomTutoring()) Tutorial::Ins()->StopZoomTutorial();
}

// How many pixels two fingers have moved apart since the last frame.
float Spread(const Touch& a, const Touch& b) {
    // Fingers at 0 and 100 that moved by -5 and 5 were 90 apart before, which gives 10; fingers
    // that close in give a negative number.
    return Vector2::Distance(a.Position, b.Position) -
           Vector2::Distance(a.Position - a.DeltaPosition, b.Position - b.DeltaPosition);
}

}  // namespace

void InputManager::Enable(bool enable) {
    SetEnabled(enable);
    if (enable) return;
    // A drag kept through the pause would go on from an old previousPosition and make the board
    // jump.
    isDragging = false;
    isZooming = false;
}

void InputManager::UpdateAutoDrag(Vector2 delta) {
    autoDragDelta = delta;
    isAutoDrag = true;
}

Vector3 InputManager::ClampPosition(Vector3 pos, float scale) const {
    // With the default ranges a scale of 1.625 is halfway from 0.75 to 2.5, so x may run from -6
    // to 6.
    const float t = Mathf::InverseLerp(minZoom, maxZoom, scale);
    const auto bound = [t](Vector2 range) { return Mathf::Lerp(range.x, range.y, t); };
    return {Mathf::Clamp(pos.x, bound(minBoundXRange), bound(maxBoundXRange)),
            Mathf::Clamp(pos.y, bound(minBoundYRange), bound(maxBoundYRange)), pos.z};
}

void InputManager::Update() {
    HandleDrag();
    HandleZoom();
    HandleAutoDrag();
    ClampPosition();
    ClampZoom();
}

void InputManager::HandleDrag() {
    // HandleZoom refills the timer while two fingers are down; until it runs out, a press starts
    // no drag.
    if (pinchTimer > 0.0f) {
        pinchTimer -= Time::DeltaTime();
    } else if (Input::TouchCount() == 1) {
        const Touch touch = Input::GetTouch(0);
        FollowPointer(touch.Position, touch.Phase == TouchPhase::Began, touch.IsOver());
    } else if (Input::TouchCount() == 0) {
        FollowPointer(Input::MousePosition(), Input::GetMouseButtonDown(), Input::GetMouseButtonUp());
    }
}

void InputManager::FollowPointer(Vector2 position, bool wentDown, bool wentUp) {
    if (wentDown && !Pointer::IsOverUI(SceneObject::UILayer)) {
        // Makes the first offset of a drag zero instead of the way from where the last one ended.
        previousPosition = position;
        isDragging = true;
        LevelManager::Ins()->SetIsTimerStarted(true);
    } else if (wentUp) {
        isDragging = false;
    }
    if (!isDragging) return;
    Pan(position - previousPosition);
    previousPosition = position;
    EndZoomTutorial();
}

void InputManager::Pan(Vector2 screenOffset) {
    // Subtracting the world point of the screen's origin leaves a pure offset, without the
    // camera's own position.
    Vector3 step = cam->ScreenToWorldPoint(screenOffset) - cam->ScreenToWorldPoint({});
    const Vector3 wanted = holder->Position() + step;
    const Vector3 allowed = ClampPosition(wanted, Zoom());
    // Each axis is damped by itself: past the x bound a step of 1 becomes 0.2, while y keeps its
    // full step.
    if (allowed.x != wanted.x) step.x *= swipeElasticity;
    if (allowed.y != wanted.y) step.y *= swipeElasticity;
    holder->SetPosition(holder->Position() + step);
}

void InputManager::HandleZoom() {
    if (!zoomEnabled) return;
    const float speed = zoomSpeed * Time::DeltaTime();
    float scale = Zoom();
    isZooming = false;
    if (Input::TouchCount() == 2) {
        scale = ZoomedBy(scale, speed * scale * Spread(Input::GetTouch(0), Input::GetTouch(1)) * PinchFactor);
        isDragging = false;
        isZooming = true;
        pinchTimer = pinchCooldown;
    }
    if (std::abs(Input::WheelAxis()) > WheelDeadZone) {
        scale = ZoomedBy(scale, speed * Input::WheelAxis() * WheelFactor);
        isZooming = true;
    }
    holder->SetLocalScale(Vector3::Uniform(scale));
    if (isZooming) EndZoomTutorial();
}

float InputManager::ZoomedBy(float scale, float change) const {
    // At 2.5 a change of 0.2 is halved and gives 2.6; at 2.4 it is applied whole, although it
    // crosses the limit too.
    const bool pushesPastLimit = (scale <= minZoom && change < 0.0f) || (scale >= maxZoom && change > 0.0f);
    return std::max(scale + (pushesPastLimit ? change * zoomElasticity : change), SmallestZoom);
}

void InputManager::HandleAutoDrag() {
    if (isAutoDrag) Pan(autoDragDelta * autoDragSpeed);
}

void InputManager::ClampPosition() {
    const Vector3 position = holder->Position();
    holder->SetPosition(Mathf::Lerp(position, ClampPosition(position, Zoom()), Time::DeltaTime() * swipeSnapBackSpeed));
}

void InputManager::ClampZoom() {
    const float scale = Zoom();
    // During a gesture a zoom of 3.4 is drawn towards 3.0, the edge of the dead zone, and
    // afterwards towards 2.5.
    float target = Mathf::Clamp(scale, minZoom - minZoomDeadZone, maxZoom + maxZoomDeadZone);
    // Pulled only to the dead zone's edge, the zoom would creep towards it for ever and never come back into range.
    if (!isZooming) target = ClampZoom(scale);
    holder->SetLocalScale(Vector3::Uniform(Mathf::Lerp(scale, target, Time::DeltaTime() * zoomSnapBackSpeed)));
}
