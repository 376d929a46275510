/*
 * Turns the pointer events on an option into a scroll of the row or a lift of the sticker, and
 * settles the drop. OnDrag asks DecideGesture until the travel passes the threshold, then feeds
 * either the scroll rect or the drag holder. A lifted sticker's place is split over two
 * transforms: the drag holder follows the pointer while the sticker holder tweens inside it, and
 * OnStickerMoving derives scale and row width from the sum of both. On release, Drop either flies
 * the sticker to a matching place, where Land retires the option, or sends it back to the tray.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "core/utils/TransformExtensions.h"
#include "platform/tween.h"
#include "play/board/InputManager.h"
#include "play/level/LevelManager.h"
#include "play/room/Room.h"
#include "play/screen/ButtonHint.h"
#include "play/screen/CanvasGame.h"
#include "play/sticker/Sticker.h"
#include "play/tray/StickerMenu.h"
#include "play/tray/StickerOption.h"
#include "play/tray/StickerScrollView.h"
#include "play/tray/Tweezers.h"
#include "play/tray/X.h"
#include "play/tutorial/Tutorial.h"
#include "shell/GameConf.h"
#include "shell/audio/AudioManager.h"
#include "shell/audio/VibrationManager.h"
#include "shell/popups/UIManager.h"

namespace {

constexpr float LiftDuration = 0.25f;
constexpr float FlightDuration = 0.5f;
constexpr float ReturnDuration = 0.5f;
constexpr float TweezersReturnDelay = 0.1f;
// World units above the tray from which a drop counts as one on the board.
constexpr float BoardMargin = 0.5f;
constexpr int WrongDropsPerFreeHint = 5;

}  // namespace

// Both switches stay flipped for as long as the pointer is down; OnPointerUp flips them back,
// whether or not a drag came between.
void StickerOption::OnPointerDown(const PointerEventData&) {
    UIManager::Ins()->EnableBlocker(true);
    InputManager::Ins()->EnableZoom(false);
}

void StickerOption::OnPointerUp(const PointerEventData&) {
    UIManager::Ins()->EnableBlocker(false);
    InputManager::Ins()->EnableZoom(true);
}

void StickerOption::OnBeginDrag(const PointerEventData& event) {
    dragDirection = Direction::None;
    // The size the sticker has on the board, expressed for the canvas. It is read anew for each
    // drag, and OnStickerMoving scales towards it.
    targetScale = stickers.at(0)->GetTransform().LossyScale().x * UIManager::Ins()->UIScale();
    dragStartPos = event.Position;
    // The direction is not known yet, so the scroll rect hears of the start in any case; Lift ends
    // its drag again when the gesture turns out to be a lift.
    stickerScrollView->scrollRect->OnBeginDrag(event);
    LevelManager::Ins()->SetIsTimerStarted(true);
}

void StickerOption::OnDrag(const PointerEventData& event) {
    switch (dragDirection) {
        case Direction::None: return DecideGesture(event);
        case Direction::Horizontal: return stickerScrollView->scrollRect->OnDrag(event);
        case Direction::Vertical:
            // The delta is in screen pixels and the anchored position in canvas units: at a scale
            // factor of 2, a move of 30 pixels shifts the holder by 15.
            dragHolder->SetAnchoredPosition(dragHolder->AnchoredPosition() +
                                            event.Delta / StickerMenu::Ins()->ScaleFactor());
            OnStickerMoving();
            return CheckEdges(event.Position);
    }
}

void StickerOption::OnEndDrag(const PointerEventData& event) {
    if (dragDirection == Direction::Horizontal) stickerScrollView->scrollRect->OnEndDrag(event);
    if (dragDirection == Direction::Vertical) Drop();
    dragDirection = Direction::None;
}

void StickerOption::DecideGesture(const PointerEventData& event) {
    const Vector2 travel = event.Position - dragStartPos;
    // While one of these holds, the direction stays None and the next OnDrag asks again.
    if (IsFlying() || CanvasGame::Ins()->IsBackingHome() || travel.Magnitude() <= dragThreshold) return;
    // At a ratio of 1.5, a travel of 40 across and 20 up scrolls, since 40 > 30, while 40 across
    // and 30 up lifts, since 40 < 45. A downward drag lifts as well, because only the sizes are
    // compared.
    const bool isSideways = std::abs(travel.x) > std::abs(travel.y) * dragDirectionRatio;
    dragDirection = isSideways ? Direction::Horizontal : Direction::Vertical;
    if (!isSideways) Lift(event);
}

void StickerOption::Lift(const PointerEventData& event) {
    // The scroll rect was told of this drag in OnBeginDrag and has to let go, or it would still
    // count itself as dragged.
    stickerScrollView->scrollRect->OnEndDrag(event);
    // Both holders may still be sliding back from a wrong drop.
    Tweens::Kill(*dragHolder);
    Tweens::Kill(*stickerHolder);
    // From here until the sticker lands or returns, the drag holder is not a child of the option;
    // Destroy tests for exactly that.
    dragHolder->SetParent(&stickerScrollView->ViewportCenter());

    const auto finger =
        RectTransformUtility::ScreenPointToLocalPoint(*dragHolder, event.Position, event.PressCamera.Get());
    AudioManager::Ins()->PlaySound(SoundType::StickMove);
    // The tween moves the sticker holder while OnDrag moves its parent, so the two never write the
    // same position. Where the screen point cannot be mapped, the holder's own origin stands in
    // for the finger.
    MoveHolderTo(finger.value_or(Vector2{}) + Vector2{0.0f, touchDistance}, LiftDuration);
    CanvasGame::Ins()->tweezers->MoveTo(*stickerHolder, *stickerTransform, LiftDuration, stickers.at(0)->TweezersPos());
    CanvasGame::Ins()->buttonHint->OnStartDrag();
    PauseHint();
}

void StickerOption::MoveHolderTo(Vector2 position, float duration) {
    Tweens::AnchorPos(*stickerHolder, position, duration).OnUpdate([this] { OnStickerMoving(); });
}

// Maps the height of the lift to a blend from 0, tray scale and full width, to 1, board scale and
// no width. With a threshold of 400, a height of 100 gives t = 0.25, and the option keeps three
// quarters of its width in the row.
void StickerOption::OnStickerMoving() {
    const float lift = (dragHolder->AnchoredPosition().y + stickerHolder->AnchoredPosition().y) / distanceThreshold;
    const float t = Mathf::Clamp01(lift);
    const bool wasExceeded = isExceeded;
    // Clamping changes the value only outside 0 to 1. The first step beyond the range is still
    // applied, so that scale and width reach their end values; the steps after it are skipped
    // until the lift is back in range.
    isExceeded = t != lift;
    if (isExceeded && wasExceeded) return;

    stickerHolder->SetLocalScale(Vector3::Uniform(Mathf::Lerp(originalScale, targetScale, t)));
    TransformExtensions::SetSizeDeltaX(GetRectTransform(), originalWidth * (1.0f - t));
    needsLayoutUpdate = true;
}

void StickerOption::CheckEdges(Vector2 pointerPosition) const {
    InputManager& input = *InputManager::Ins();
    const float edge = input.EdgeThreshold();
    const Vector2 far = Screen::Size() - Vector2::Uniform(edge);
    const Vector3 sticker = input.Cam()->WorldToScreenPoint(stickerHolder->Position());
    // Gives 1 at the near edge, -1 at the far one and 0 between. With a screen 1000 wide and a
    // threshold of 50, a sticker at x = 40 yields 1 and one at 960 yields -1.
    const auto inward = [](bool atNearEdge, bool atFarEdge) { return atNearEdge ? 1.0f : atFarEdge ? -1.0f : 0.0f; };
    // The sticker rides above the finger and never reaches the bottom, so the finger is tested there.
    input.UpdateAutoDrag(
        {inward(sticker.x <= edge, sticker.x >= far.x), inward(pointerPosition.y <= edge, sticker.y >= far.y)});
}

void StickerOption::Drop() {
    CanvasGame::Ins()->buttonHint->OnEndDrag();
    // CheckEdges does not run after the release, so the last direction it passed on has to be
    // cleared here.
    InputManager::Ins()->UpdateAutoDrag({});
    if (Sticker* target = FindDropTarget()) return FlyTo(*target);
    ReturnToTray();
    CountWrongDrop();
}

// Any sticker with the same picture will do, so the nearest one still open wins, and on a tie the
// earlier in the list. With stickers 0.8 and 0.3 away and a snap distance of 0.5, the second is
// chosen. If none is open, best keeps its maximum and the result is null.
Sticker* StickerOption::FindDropTarget() const {
    Sticker* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (Sticker* sticker : stickers) {
        if (!sticker->CanStick() || sticker->IsAppeared()) continue;
        const float distance = Vector3::Distance(stickerHolder->Position(), sticker->GetTransform().Position());
        if (distance >= best) continue;
        nearest = sticker;
        best = distance;
    }
    return best < GameConf::Ins().SnapDistance ? nearest : nullptr;
}

void StickerOption::FlyTo(Sticker& target) {
    // What is left of the option in the row must not be lifted a second time.
    mainImage->SetRaycastTarget(false);
    if (Tutorial::Ins()->IsZoomTutoring()) Tutorial::Ins()->StopZoomTutorial();
    // The options of a shared picture are interchangeable, so a target other than the option's own
    // sticker takes over the picture that was dropped on it.
    if (!IsLedBy(&target)) target.SetSprite(stickerImage->GetSprite());
    stickerScrollView->CheckStopHint(&target);
    target.HideShadow(true, stickers.front());
    // Stopping a hint kills the outline's tweens and turns it white, so this fade must start after
    // CheckStopHint.
    Tweens::Fade(*outlineImage, 0.0f, FlightDuration);
    target.StopHint();
    // Stays off for the flight; Land switches it on again.
    InputManager::Ins()->Enable(false);
    Tweens::Move(*stickerHolder, target.GetTransform().Position(), FlightDuration)
        .OnComplete([this, sticker = Ref(&target)] { Land(*sticker); });
}

void StickerOption::Land(Sticker& target) {
    AudioManager::Ins()->PlaySound(SoundType::StickPut);
    InputManager::Ins()->Enable(true);
    PutDragHolderBack();
    target.Stick();
    stickerHolder->Object().SetActive(false);
    // The list must let go of the option before Destroy recycles it, or a later clean-up of the
    // row would destroy it a second time.
    stickerScrollView->OnOptionCompleted(*this);
    Destroy();
}

void StickerOption::ReturnToTray() {
    CanvasGame& screen = *CanvasGame::Ins();
    VibrationManager::Ins().Vibrate(HapticType::MediumImpact);
    // A sticker let go over the tray itself slides back without the sound and the mark.
    if (stickerHolder->Position().y > stickerScrollView->TopTransform().Position().y + BoardMargin) {
        AudioManager::Ins()->PlaySound(SoundType::ItemFail);
        X& mark = X::GetInstance(xTemplate, &screen.GetTransform());
        mark.GetTransform().SetPosition(stickerHolder->Position());
        mark.Init();
    }
    screen.tweezers->MoveBack(*stickerTransform, TweezersReturnDelay);
    dragHolder->SetParent(&GetTransform());
    // Both holders slide to zero. The sticker holder goes through MoveHolderTo, whose updates
    // bring the scale and the row width back on the way.
    Tweens::AnchorPos(*dragHolder, {}, ReturnDuration).OnComplete([this] { ContinueHint(); });
    MoveHolderTo({}, ReturnDuration);
    // The option is still narrowed by the lift. An option 225 wide that has shrunk to 0 passes a
    // growth of 225, so the scroll aims at the row as it will be once the width is back.
    stickerScrollView->ScrollTo(GetRectTransform(), originalWidth - GetRectTransform().Size().x);
}

// The count runs over all drags of this option since Init. It starts over at the fifth wrong drop
// even when no free hint follows, which is the case while the player has hints left.
void StickerOption::CountWrongDrop() {
    if (++wrongCount < WrongDropsPerFreeHint) return;
    wrongCount = 0;
    if (Room::Ins()->HintCount() != 0) return;
    const auto missing = std::ranges::find(stickers, false, &Sticker::IsAppeared);
    if (missing != stickers.end() && (*missing)->CanStick()) (*missing)->Hint();
}
