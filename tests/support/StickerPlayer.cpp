/*
 * Picks a sticker that can be placed and drives the pointer through scroll, press, pull, carry and
 * release. After each move it reads the positions back from the scene instead of working them out
 * ahead. Waits are bounded in frames and repeated gestures in tries, so a blocked screen cannot
 * hang a placement. The tray must be at rest before an option is chosen or pressed, as a sliding
 * list would carry it away from the pointer.
 */
#include "tests/support/StickerPlayer.h"

#include <algorithm>
#include <cmath>

#include "platform/tween.h"
#include "play/room/Room.h"
#include "play/sticker/Sticker.h"
#include "play/tray/StickerMenu.h"
#include "play/tray/StickerOption.h"
#include "play/tray/StickerScrollView.h"
#include "tests/support/TestWorld.h"

namespace {

constexpr int PatienceFrames = 300;
constexpr int MaxSwipes = 30;
constexpr int MaxCorrections = 10;
constexpr float ReachMargin = 40.0f;
constexpr float SwipeLength = 500.0f;
constexpr int RestFrames = 24;
constexpr float PullLength = 120.0f;
constexpr float CloseEnough = 0.5f;

StickerScrollView* CurrentList() {
    const auto& lists = StickerMenu::Ins()->Scrolls();
    return lists.empty() ? nullptr : lists.front().Get();
}

// A list can move as a whole or scroll its content, and either would shift the options.
bool IsSliding(const StickerScrollView* list) {
    return Tweens::IsTweening(list->GetTransform()) || Tweens::IsTweening(*list->scrollRect->content);
}

bool IsInReach(Vector2 point) { return point.x > ReachMargin && point.x < Screen::Size().x - ReachMargin; }

}  // namespace

bool StickerPlayer::PlaceNext() {
    if (!WaitForTray()) return false;
    for (const auto& option : CurrentList()->Options()) {
        for (Sticker* sticker : option->Stickers()) {
            // The first match decides: if its placement fails, no later sticker is tried, and
            // PlayRoom stops there.
            if (!sticker->IsAppeared() && sticker->CanStick()) return Place(*option, *sticker);
        }
    }
    return false;
}

int StickerPlayer::PlayRoom() {
    int placed = 0;
    while (PlaceNext()) ++placed;
    return placed;
}

bool StickerPlayer::Place(StickerOption& option, Sticker& target) {
    if (!Lift(option)) return false;
    // Twice, because the board may pan or zoom under the sticker on the way.
    CarryTo(option, target.GetTransform().Position());
    CarryTo(option, target.GetTransform().Position());
    Release();
    // The drop shows at once in IsAppeared; IsStuck may take some frames more, and the next
    // placement should not start before it.
    return target.IsAppeared() && world.StepUntil([&] { return target.IsStuck(); }, PatienceFrames);
}

bool StickerPlayer::Lift(StickerOption& option) {
    if (!WaitForTray()) return false;
    ScrollIntoView(option);
    const Vector2 start = PointerDriver::ScreenPoint(option.Object());
    pointer.Press(start);
    pointer.Glide(start + Vector2{0.0f, PullLength}, 4);
    // The option has to read the pull as vertical; otherwise the press is let go, so that it does
    // not run on into the next gesture.
    if (option.DragDirection() != StickerOption::Direction::Vertical) {
        pointer.Release();
        return false;
    }
    // CarryTo measures from the holder, which must have stopped tweening by then.
    return world.StepUntil([&] { return !Tweens::IsTweening(option.StickerHolder()); }, PatienceFrames);
}

void StickerPlayer::CarryTo(const StickerOption& option, Vector3 worldPosition) {
    for (int i = 0; i < MaxCorrections; ++i) {
        // The gap runs from sticker to target, so it does not matter how far the sticker hangs
        // from the pointer. With the sticker at x 300, the target at 420 and the pointer at 310,
        // the pointer goes to 430.
        const Vector2 gap =
            PointerDriver::ScreenPoint(worldPosition) - PointerDriver::ScreenPoint(option.StickerHolder().Position());
        if (gap.Magnitude() < CloseEnough) return;
        pointer.Glide(pointer.Position() + gap, 4);
    }
}

// True once the current list stands still on the screen.
bool StickerPlayer::WaitForTray() {
    const auto isAtRest = [] {
        return std::ranges::none_of(StickerMenu::Ins()->Object().GetComponentsInChildren<StickerScrollView>(),
                                    IsSliding);
    };
    world.StepUntil(isAtRest, PatienceFrames);
    // Being still is not enough: there must be a list, and it must lie within 1 unit of height 0.
    return CurrentList() && std::abs(CurrentList()->GetRectTransform().AnchoredPosition().y) < 1.0f;
}

void StickerPlayer::ScrollIntoView(const StickerOption& option) {
    for (int i = 0; i < MaxSwipes; ++i) {
        const Vector2 point = PointerDriver::ScreenPoint(option.Object());
        if (IsInReach(point)) return;
        const Vector2 middle{Screen::Size().x * 0.5f, point.y};
        pointer.Press(middle);
        // The swipe runs away from the option's side and draws it inwards: with the middle at 500
        // and the option at 1200, the sign of -700 gives a swipe of -500.
        pointer.Glide(middle + Vector2{std::copysign(SwipeLength, middle.x - point.x), 0.0f});
        // Resting first leaves no fling; resting afterwards lets an overshoot spring back.
        world.Step(RestFrames);
        pointer.Release();
        world.Step(RestFrames);
    }
}
