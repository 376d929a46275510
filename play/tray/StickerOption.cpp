/*
 * Prepares a pooled tray option for one sticker, hands it back to the pool and runs its hint: a
 * looping tint of the outline plus an arrow borrowed from the menu. Init resets the look and the
 * state that a former use left behind, and Destroy kills the tweens before it recycles. The arrow
 * is one object shared through StickerMenu, so it is shown and hidden together with the outline's
 * pulse.
 */
#include "play/tray/StickerOption.h"

#include <algorithm>

#include "core/utils/TransformExtensions.h"
#include "platform/tween.h"
#include "play/screen/CanvasGame.h"
#include "play/sticker/Sticker.h"
#include "play/tray/StickerMenu.h"
#include "play/tray/StickerScrollView.h"
#include "play/tray/Tweezers.h"
#include "shell/GamePref.h"

void StickerOption::Init(StickerScrollView& list, Sticker& sticker) {
    stickerScrollView = &list;
    stickers = {&sticker};
    stickers.insert(stickers.end(), sticker.SameStickers().begin(), sticker.SameStickers().end());

    stickerHolder->Object().SetActive(true);
    dragHolder->SetAnchoredPosition({});
    stickerHolder->SetAnchoredPosition({});
    stickerImage->SetSprite(sticker.GetSprite());
    stickerImage->SetNativeSize();
    outlineImage->SetSprite(sticker.OutlineSprite());
    outlineImage->SetNativeSize();
    // Without a sprite it would draw a white box.
    outlineImage->SetEnabled(sticker.OutlineSprite() != nullptr);
    outlineImage->SetColor(Color::White());

    const Vector2 size = stickerTransform->Size();
    // Uses maxScale unless that makes the sticker taller than height. With 1.25 and 250, a sticker
    // 160 high grows to 200, while one 400 high is scaled by 250 / 400 = 0.625.
    originalScale = size.y * maxScale > height ? height / size.y : maxScale;
    stickerHolder->SetLocalScale(Vector3::Uniform(originalScale));
    originalWidth = size.x * originalScale + 2.0f * padding;
    TransformExtensions::SetSizeDeltaX(GetRectTransform(), originalWidth);

    // Destroy left this off, and IsFlying reads it, so without this line a reused option would
    // refuse to be lifted.
    mainImage->SetRaycastTarget(true);
    wrongCount = 0;
    isHinting = false;
    isExceeded = false;
    dragDirection = Direction::None;
}

void StickerOption::Destroy() {
    mainImage->SetRaycastTarget(false);
    // A tween left running would go on moving or tinting the option after the pool has handed it
    // out again.
    Tweens::Kill(*outlineImage);
    Tweens::Kill(*stickerHolder);
    Tweens::Kill(*dragHolder);
    // The tray may be rebuilt while this sticker is out of it.
    if (dragHolder->Parent() != &GetTransform()) PutDragHolderBack();
    Recycle(&StickerMenu::Ins()->ParentInvisiableItem());
}

// The tweezers may still be children of the sticker holder, so they let go first and do not leave
// with the option.
void StickerOption::PutDragHolderBack() {
    CanvasGame::Ins()->tweezers->MoveBack(*stickerTransform, 0.0f);
    dragHolder->SetParent(&GetTransform());
}

bool StickerOption::Carries(const Sticker* sticker) const { return std::ranges::count(stickers, sticker) > 0; }

bool StickerOption::IsLedBy(const Sticker* sticker) const { return !stickers.empty() && stickers.front() == sticker; }

void StickerOption::LateUpdate() {
    // The drag and the tween can both change the width within one frame; the flag folds that into
    // one layout pass.
    if (!needsLayoutUpdate) return;
    stickerScrollView->UpdateContent();
    needsLayoutUpdate = false;
}

void StickerOption::Hint() {
    isHinting = true;
    StickerMenu::Ins()->ArrowTransform().SetParent(&GetTransform());
    ShowPulse();
}

void StickerOption::ContinueHint() {
    if (isHinting) ShowPulse();
}

void StickerOption::PauseHint() {
    if (isHinting) HidePulse();
}

void StickerOption::StopHint() {
    if (!isHinting) return;
    isHinting = false;
    HidePulse();
    // The arrow stays with the option hinted last, so stopping the hint of another option leaves
    // the preference alone.
    if (StickerMenu::Ins()->ArrowTransform().Parent() == &GetTransform()) GamePref::Ins().IsHintTut = false;
}

void StickerOption::ShowPulse() {
    // A second hint starts from white again instead of stacking on the first.
    HidePulse();
    RectTransform& arrow = StickerMenu::Ins()->ArrowTransform();
    // Half the outline's scaled height: 200 at a scale of 1.25 gives 125. The scale is uniform, so
    // x serves for the height.
    arrow.SetAnchoredPosition({0.0f, outlineTransform->Size().y * stickerHolder->LocalScale().x * 0.5f});
    arrow.Object().SetActive(true);
    Tweens::Tint(*outlineImage, hintColor, hintDuration).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
}

void StickerOption::HidePulse() {
    StickerMenu::Ins()->ArrowTransform().Object().SetActive(false);
    Tweens::Kill(*outlineImage);
    // Killing the loop leaves the tint wherever it had got to.
    outlineImage->SetColor(Color::White());
}
