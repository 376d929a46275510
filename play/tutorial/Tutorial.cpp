/*
 * Runs two demonstrations: a hand that keeps dragging a tray sticker to its place, then a marker
 * for the zoom. The hand is a state machine driven by Update and by delayed calls. It goes through
 * Pressing, Moving, Resting and Pausing and back to Pressing, and is Idle between rounds or when
 * there is no option to show. The delayed calls within a round check the state before they act,
 * and CancelRound clears a round away before the next begins.
 */
#include "play/tutorial/Tutorial.h"

#include "core/DeferredCallExtensions.h"
#include "platform/log.h"
#include "platform/render.h"
#include "platform/tween.h"
#include "play/room/Room.h"
#include "play/sticker/Sticker.h"
#include "play/tray/StickerMenu.h"
#include "play/tray/StickerOption.h"
#include "shell/GamePref.h"

namespace {

constexpr float PressDelay = 0.25f;
constexpr float FadeInSeconds = 0.25f;
constexpr float SetOffDelay = 0.75f;
constexpr float ReleaseDelay = 0.25f;
constexpr float FadeOutSeconds = 0.75f;
constexpr float PauseSeconds = 1.0f;
constexpr float NextRoundDelay = 0.5f;
constexpr float RippleSeconds = 0.75f;
constexpr float RippleScale = 2.0f;
constexpr float ArrivalDistance = 0.1f;
constexpr float FingerInset = 0.15f;  // of the target's height, above its lower edge

}  // namespace

void Tutorial::StartDragTutorial() {
    CancelRound();
    // Set before ChooseOption, which falls back to Idle when it finds nothing; the other way round
    // would undo that.
    state = Pressing;
    const RoomState* roomState = Room::Ins()->GetRoomState();
    // Stickers already completed count as rounds done, so a restart carries on from there. Without
    // a room state it starts from zero.
    count = roomState ? static_cast<int>(roomState->CompletedStageStickerIds.size()) : 0;
    isDragTutoring = true;
    ChooseOption();
    if (dragTutOption) Demonstrate();
}

void Tutorial::NextDragTutorial() {
    // From a count of 0 and a tutorialCount of 3, the third call ends the drag part and moves on
    // to the zoom.
    if (++count >= tutorialCount) {
        StopDragTutorial();
        StartZoomTutorial();
        return;
    }
    CancelRound();
    // Idle keeps Update and Down from touching the hidden hand until the next round starts.
    state = Idle;
    HideHand();
    DeferredCallExtensions::Invoke(this, NextRoundDelay, [this] {
        state = Pressing;
        ChooseOption();
        if (dragTutOption) Demonstrate();
    });
}

void Tutorial::StopDragTutorial() {
    CancelRound();
    isDragTutoring = false;
    state = Idle;
    HideHand();
    GamePref::Ins().IsDragTut = false;
}

void Tutorial::StartZoomTutorial() {
    const Sticker* next = Room::Ins()->NextSticker();
    if (!next) {
        Log::Warning("The zoom tutorial has no next sticker to point at; it shows no marker");
        return;
    }
    isZoomTutoring = true;
    zoomTransform->SetPosition(OnCanvas(next->GetTransform().Position()));
    zoomTransform->Object().SetActive(true);
}

void Tutorial::StopZoomTutorial() {
    isZoomTutoring = false;
    zoomTransform->Object().SetActive(false);
}

void Tutorial::Up() {
    upObj->SetActive(true);
    downObj->SetActive(false);
}

void Tutorial::Down() {
    if (state == Idle) return;
    downObj->SetActive(true);
    upObj->SetActive(false);
    if (!dragTutOption) return;
    // The ripple before may still be running, and would pull scale and alpha away from the start
    // values set below.
    Tweens::Kill(*circleTransform);
    Tweens::Kill(*circleImage);
    circleTransform->SetPosition(OnCanvas(Holder().Position()));
    circleTransform->SetLocalScale(Vector3::One());
    circleTransform->Object().SetActive(true);
    circleImage->SetColor(circleImage->GetColor().WithAlpha(1));
    Tweens::Scale(*circleTransform, RippleScale, RippleSeconds);
    Tweens::Fade(*circleImage, 0, RippleSeconds);
}

void Tutorial::Update() {
    if (!isDragTutoring || !dragTutOption) return;
    switch (state) {
        case Pressing:
            // Followed in each frame, since the row may scroll under the waiting hand.
            handTransform->SetPosition(OnCanvas(Holder().Position()));
            circleTransform->SetPosition(OnCanvas(Holder().Position()));
            break;
        case Moving: MoveHand(); break;
        case Resting: handTransform->SetPosition(OnCanvas(TargetPoint())); break;
        case Pausing: Pause(); break;
        default: break;
    }
}

void Tutorial::ChooseOption() {
    dragTutOption = StickerMenu::Ins()->GetTutorialOption(Room::Ins()->NextSticker());
    // TargetPoint reads the front sticker, so an option without stickers is treated as none.
    if (dragTutOption && dragTutOption->Stickers().empty()) dragTutOption = nullptr;
    if (dragTutOption) return;
    Log::Warning("The drag tutorial finds no tray option that leads with the next sticker; it shows no hand this time");
    state = Idle;
    HideHand();
}

// Plays one round from the start: the hand fades in over the option, presses after 0.25 s and sets
// off after 0.75 s. Callers make sure that there is an option and that the state is Pressing,
// without which neither delayed call acts.
void Tutorial::Demonstrate() {
    handTransform->SetPosition(OnCanvas(Holder().Position()));
    handTransform->Object().SetActive(true);
    Up();
    DeferredCallExtensions::Invoke(this, PressDelay, [this] {
        if (state == Pressing) Down();
    });
    // The fade-out of the last round must not work against this fade-in.
    Tweens::Kill(*handGroup);
    handGroup->SetAlpha(0);
    Tweens::Fade(*handGroup, 1, FadeInSeconds);
    DeferredCallExtensions::Invoke(this, SetOffDelay, [this] {
        if (state == Pressing) state = Moving;
    });
    circleTransform->Object().SetActive(false);
}

void Tutorial::MoveHand() {
    const Vector3 target = OnCanvas(TargetPoint());
    const Vector3 position = handTransform->Position();
    const Vector3 toTarget = target - position;
    const float distance = toTarget.Magnitude();
    const float step = handSpeed * static_cast<float>(Time::DeltaTime());
    // The last step is cut to the distance left, so the hand cannot overshoot and a distance of
    // zero is never divided by. A step of 3 with 12 to go covers a quarter of the way; with 2 to
    // go it lands on the target.
    handTransform->SetPosition(step >= distance ? target : position + toTarget * (step / distance));
    if (Vector3::Distance(handTransform->Position(), target) < ArrivalDistance) Rest();
}

void Tutorial::Rest() {
    state = Resting;
    DeferredCallExtensions::Invoke(this, ReleaseDelay, [this] {
        // The round may have been replaced during the wait, so the state is checked here and again
        // after the fade.
        if (state != Resting) return;
        Up();
        Tweens::Fade(*handGroup, 0, FadeOutSeconds).OnComplete([this] {
            if (state != Resting) return;
            state = Pausing;
            delay = PauseSeconds;
        });
    });
}

// A pause that lands exactly on zero is over too, or 1/64 s frames would keep the hand waiting for good.
void Tutorial::Pause() {
    delay -= static_cast<float>(Time::DeltaTime());
    if (delay > 0) return;
    state = Pressing;
    Demonstrate();
}

// Clears away what is left of a round. The state checks alone would not do, since a new round
// passes through the same states as the old one.
void Tutorial::CancelRound() {
    StopAllRoutines();
    Tweens::Kill(*handGroup);
}

void Tutorial::HideHand() {
    handTransform->Object().SetActive(false);
    circleTransform->Object().SetActive(false);
}

// The marks lie on their canvas, whatever depth the board's objects have.
Vector3 Tutorial::OnCanvas(Vector3 position) const { return {position.x, position.y, handTransform->Position().z}; }

// Valid only while dragTutOption is set. TargetPoint needs that too, and at least one sticker in
// the option.
Transform& Tutorial::Holder() const { return dragTutOption->StickerTransform(); }

Vector3 Tutorial::TargetPoint() const {
    const Sticker& target = *dragTutOption->Stickers().front();
    const SpritePtr& sprite = target.GetSprite();
    if (!sprite) return target.GetTransform().Position();
    const Rect bounds = sprite->Bounds();
    // In the sprite's own space, centred across and a little above the lower edge: bounds from y =
    // -2 with a height of 4 give -2 + 4 * 0.15 = -1.4. The renderer's transform then applies the
    // sticker's place, turn and scale.
    const Vector3 fingerTip{bounds.Center().x, bounds.y + bounds.height * FingerInset, 0};
    return target.spriteRenderer->GetTransform().TransformPoint(fingerTip);
}
