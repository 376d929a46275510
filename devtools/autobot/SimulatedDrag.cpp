/*
 * Plays a whole drag gesture as a timed routine: press, begin, one steep drag event that lifts the
 * sticker, a tween to the target, then end and release. One event object is shared by all the
 * steps, so each sends the positions that the earlier ones left in it. The checks run before the
 * press, so a refused drag has nothing to undo. A routine stopped midway needs LetGo, which relies
 * on the pressed flag that Send keeps.
 */
#include "devtools/autobot/SimulatedDrag.h"

#include <cmath>

#include "core/WaitFor.h"
#include "platform/log.h"
#include "platform/text.h"
#include "platform/tween.h"
#include "play/board/InputManager.h"
#include "play/sticker/Sticker.h"
#include "play/tray/StickerOption.h"
#include "play/tray/StickerScrollView.h"
#include "shell/GameConf.h"

namespace {

constexpr float MaxDistance = 50.0f;  // world units
constexpr float LiftPixels = 50.0f;
constexpr float ShallowSlope = 1.5f;
constexpr float SteepSlope = 2.0f;

constexpr float EventPause = 0.1f;
constexpr float LiftPause = 0.5f;
constexpr float CarryDuration = 0.5f;
constexpr float HoverPause = 0.3f;
constexpr float LandingPause = 0.5f;

std::string Text(Vector2 vector) { return Format("({0:F2}, {1:F2})", vector.x, vector.y); }

std::string Text(Vector3 vector) { return Format("({0:F2}, {1:F2}, {2:F2})", vector.x, vector.y, vector.z); }

Ref<Camera> FindCamera() { return InputManager::Ins() ? InputManager::Ins()->Cam() : Camera::Main(); }

bool Refuse(const char* reason) {
    Log::Error(reason);
    return false;
}

}  // namespace

SimulatedDrag::SimulatedDrag(StickerOption& option, Sticker& target, StatusHandler onStatus)
    : option(&option), target(&target), onStatus(std::move(onStatus)) {}

Routine SimulatedDrag::Run() {
    Log::Info(Format("<color=yellow>═══ Drag Sticker ID {0} ═══</color>", target->Id()));
    const Ref<Camera> camera = FindCamera();
    if (!CanStart(camera.Get())) co_return;

    // Read once: the lift and the carry aim at this point even if the target moves meanwhile,
    // while Distance reads the live position.
    const Vector3 targetPosition = target->GetTransform().Position();
    // The press position stays here for the whole gesture. Only Lift moves the current position,
    // and the carry does not touch it, so the end and the release are sent from the lifted point
    // and not from the target.
    event.Position = event.PressPosition = camera->WorldToScreenPoint(option->GetTransform().Position()).XY();
    event.PressCamera = RectTransformUtility::CameraOf(option->GetTransform());
    Send(PointerEventKind::Down);
    co_await WaitFor::Seconds(EventPause);
    Send(PointerEventKind::BeginDrag);
    co_await WaitFor::Seconds(EventPause);
    Lift(camera->WorldToScreenPoint(targetPosition).XY());
    co_await WaitFor::Seconds(LiftPause);
    Carry(targetPosition);
    // The same constant times the tween, so the distance logged next is the one at the end of the
    // carry.
    co_await WaitFor::Seconds(CarryDuration);
    Log::Info(Format("After move: distance = {0:F2}", Distance()));
    co_await WaitFor::Seconds(HoverPause);
    Send(PointerEventKind::EndDrag);
    co_await WaitFor::Seconds(EventPause);
    Send(PointerEventKind::Up);
    co_await WaitFor::Seconds(LandingPause);
    ReportResult();
}

void SimulatedDrag::LetGo() {
    // Before the press and after the release the flag is false, so calling this on a finished or
    // refused drag sends nothing.
    if (!isPressed || !option) return;
    // A carry that went on would pull against the sticker's way back to the tray.
    if (!option->IsFlying()) Tweens::Kill(option->StickerHolder());
    Send(PointerEventKind::EndDrag);
    Send(PointerEventKind::Up);
}

Vector2 SimulatedDrag::LiftOffset(Vector2 direction) {
    const Vector2 offset = direction * LiftPixels;
    const float sideways = std::abs(offset.x);
    // A vertical part of more than 1.5 times the sideways part is left alone. Direction (0.6, 0.8)
    // gives (30, 40), and 40 is not above 45, so it becomes (30, 60). A level direction (1, 0)
    // gives (50, 0) and becomes (50, 100), since a zero vertical part counts as positive.
    if (std::abs(offset.y) > ShallowSlope * sideways) return offset;
    const Vector2 steep{offset.x, (offset.y < 0.0f ? -SteepSlope : SteepSlope) * sideways};
    Log::Info("Adjusted delta to trigger vertical mode: " + Text(steep));
    return steep;
}

// The first three refusals only write to the log; a target that is too far also reaches the status
// handler. A distance of exactly 50 is still accepted.
bool SimulatedDrag::CanStart(const Camera* camera) const {
    if (!camera) return Refuse("Camera not found!");
    if (!option->Object().GetComponentInParent<StickerScrollView>()) return Refuse("StickerScrollView not found!");
    if (!option->DragHolder()) return Refuse("DragHolder RectTransform is null!");
    Log::Info("Successfully got dragHolder: " + option->DragHolder()->Object().Name());

    const float distance = Distance();
    Log::Info(Format("Initial distance: {0:F2}", distance));
    if (distance <= MaxDistance) return true;
    Log::Warning(Format("<color=orange>Target too far ({0:F1}). Skip!</color>", distance));
    onStatus("Skipped - too far");
    return false;
}

void SimulatedDrag::Lift(Vector2 targetOnScreen) {
    const Vector2 start = event.PressPosition;
    const Vector2 direction = (targetOnScreen - start).Normalized();
    Log::Info(Format("Start screen: {0}, Target screen: {1}", Text(start), Text(targetOnScreen)));
    Log::Info("Screen direction: " + Text(direction));
    // Delta and position must agree: the one drag event covers the whole way from the press
    // position.
    event.Delta = LiftOffset(direction);
    event.Position = start + event.Delta;
    Send(PointerEventKind::Drag);
}

// Moves the holder itself with a tween instead of sending further drag events, so it needs the
// vertical mode that the lift has set off.
void SimulatedDrag::Carry(Vector3 targetPosition) {
    // Somebody else's gesture has taken the option over.
    if (option->DragDirection() != StickerOption::Direction::Vertical) return;
    RectTransform& holder = option->StickerHolder();
    Log::Info(Format("Moving stickerHolder from {0} to {1}", Text(holder.Position()), Text(targetPosition)));
    Tweens::Move(holder, targetPosition, CarryDuration).SetEase(Ease::OutQuad);
}

void SimulatedDrag::Send(PointerEventKind kind) {
    // Set before the event goes out. Each kind except the release counts as pressed, so the flag
    // still holds between the end of the drag and the release.
    isPressed = kind != PointerEventKind::Up;
    EventSystem::Send(option->Object(), kind, event);
}

void SimulatedDrag::ReportResult() const {
    // Success is judged by the target's own state after the landing pause; the distance serves
    // only the failure message.
    if (target->IsAppeared()) {
        Log::Info("<color=green>✓✓✓ SUCCESS!</color>");
        return onStatus(Format("Placed #{0}", target->Id()));
    }
    Log::Warning(Format("<color=orange>✗ Failed. Distance: {0:F2} (need < {1})</color>", Distance(),
                        GameConf::Ins().SnapDistance));
    onStatus("Failed");
}

float SimulatedDrag::Distance() const {
    return Vector3::Distance(option->StickerHolder().Position(), target->GetTransform().Position());
}
