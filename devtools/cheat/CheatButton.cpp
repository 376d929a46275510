/*
 * Turns pointer events into a tap or a drag and runs at most one glide and one fade at a time,
 * each stopped before it is replaced. A drag stops both, shows the button fully and follows the
 * pointer; its end starts the glide and, if the console hides its button, a new fade.
 */
#include "devtools/cheat/CheatButton.h"

#include <cmath>

#include "core/WaitFor.h"
#include "devtools/cheat/CheatConsole.h"

namespace Dravik::Toolkit {

namespace {

// The glide takes a tenth of a second of real time.
constexpr float GlideSpeed = 10;

}  // namespace

void CheatButton::Start() {
    if (cheatConsole->IsHideButton()) StartFade();
}

void CheatButton::OnPointerDown(const PointerEventData&) {}

void CheatButton::OnPointerUp(const PointerEventData&) {
    // The release that ends a drag comes before its end-drag, while the flag still holds.
    if (!isDragging) cheatConsole->OpenCheatPanel();
}

void CheatButton::OnBeginDrag(const PointerEventData& event) {
    // A glide left running would pull the button away from the pointer each frame, and a fade
    // would overwrite the alpha set below.
    Stop(moveRoutine);
    Stop(fadeRoutine);
    isDragging = true;
    canvasGroup->SetAlpha(1);
    FollowPointer(event);
}

void CheatButton::OnDrag(const PointerEventData& event) { FollowPointer(event); }

void CheatButton::OnEndDrag(const PointerEventData&) {
    isDragging = false;
    SnapToEdge();
}

void CheatButton::FollowPointer(const PointerEventData& event) {
    myTransform->SetPosition({event.Position.x, event.Position.y, 0});
}

void CheatButton::SnapToEdge() {
    Stop(moveRoutine);
    moveRoutine = StartRoutine(MoveToPosition(FindSnapPosition()));
    if (cheatConsole->IsHideButton()) StartFade();
}

void CheatButton::ShowButtonTemporarily() {
    Stop(fadeRoutine);
    canvasGroup->SetAlpha(1);
    StartFade();
}

Vector2 CheatButton::FindSnapPosition() const {
    const Vector2 p = myTransform->AnchoredPosition();
    const Vector2 canvas = canvasTransform->SizeDelta();
    const Vector2 button = myTransform->SizeDelta();
    // The anchor is the canvas centre, so the limits are symmetric: a 1000 × 600 canvas and a 100
    // × 100 button give 440 and 240.
    const float limitX = (canvas.x - button.x) * 0.5f - EdgeMargin;
    const float limitY = (canvas.y - button.y) * 0.5f - EdgeMargin;
    const float edgeX = p.x >= 0 ? limitX : -limitX;
    const float edgeY = p.y >= 0 ? limitY : -limitY;
    // With those limits, (300, 50) is 140 from the side and 190 from the top, so it snaps to (440,
    // 50). A point beyond both limits, such as (460, 250), ends in the corner (440, 240). A tie
    // goes to the side.
    if (std::abs(edgeX - p.x) <= std::abs(edgeY - p.y)) {
        return {edgeX, std::abs(p.y) > std::abs(limitY) ? edgeY : p.y};
    }
    return {std::abs(p.x) > std::abs(limitX) ? edgeX : p.x, edgeY};
}

void CheatButton::StartFade() {
    Stop(fadeRoutine);
    fadeRoutine = StartRoutine(FadeAnimation());
}

void CheatButton::Stop(RoutineHandle& routine) {
    StopRoutine(routine);
    routine = {};
}

Routine CheatButton::MoveToPosition(Vector2 target) {
    const Vector2 start = myTransform->AnchoredPosition();
    for (float t = 0; t < 1;) {
        t += Time::UnscaledDeltaTime() * GlideSpeed;
        // The cap makes the last step land on the target, not past it, when a long frame takes t
        // above 1.
        myTransform->SetAnchoredPosition(start + (target - start) * std::min(t, 1.0f));
        co_await NextFrame{};
    }
}

Routine CheatButton::FadeAnimation() {
    // This duration is the wait before the fade; the fade itself then takes one second of unscaled
    // time.
    co_await WaitFor::Seconds(fadeDuration);
    for (float t = 0; t < 1;) {
        t += Time::UnscaledDeltaTime();
        canvasGroup->SetAlpha(1 - t);
        co_await NextFrame{};
    }
}

}  // namespace Dravik::Toolkit
