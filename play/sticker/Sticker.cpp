/*
 * Takes a pooled sticker from invisible through silhouette and appeared to stuck and perhaps
 * animated. Init resets the copy, and FindReferences links it to the others once they exist.
 * HideShadow stores the option that OnStickEnd later reports, so it belongs before Stick, whose
 * fold ends in OnStickEnd. AppearAndStartAnim jumps straight to the placed state. Tweens, fold and
 * animation outlast the calls that start them, so Destroy ends them before recycling.
 */
#include "play/sticker/Sticker.h"

#include <algorithm>

#include "core/utils/RendererExtensions.h"
#include "platform/tween.h"
#include "play/level/LevelManager.h"
#include "play/room/Room.h"
#include "play/sticker/Star.h"
#include "play/sticker/StickerAnim.h"
#include "play/sticker/StickerHighlighter.h"
#include "play/sticker/Sticking.h"
#include "play/tutorial/Tutorial.h"
#include "shell/audio/AudioManager.h"
#include "shell/audio/VibrationManager.h"

namespace {

constexpr float HideShadowDuration = 0.5f;

}  // namespace

void Sticker::Init(const StickerData& data, int newId) {
    id = newId;
    stickerData = data;
    isAppeared = false;
    isStuck = false;
    animStarted = false;
    optionSticker = nullptr;

    GetTransform().SetLocalPosition(data.LocalPos);
    sortingGroup->SetSortingOrder(data.SortingOrder);
    // StartAnim may have switched the renderer off in this copy's previous use.
    spriteRenderer->SetEnabled(true);
    spriteRenderer->SetSprite(data.StickerSprite);
    // Fully transparent, yet enabled: ShowShadow, the fold or AppearAndStartAnim gives it a
    // visible colour later.
    spriteRenderer->SetColor(Color::Clear());
}

void Sticker::FindReferences() {
    sameStickers = Resolve(stickerData.SameStickerIndexes);
    sameAnims = Resolve(stickerData.SameAnimIndexes);
    parentStickers = Resolve(stickerData.ParentStickerIndexes);
}

// Ids with no sticker, repeats and the sticker itself are dropped, so for sticker 2 the ids 3, 3,
// 2 give only sticker 3. A sticker listed as its own parent would otherwise never pass CanStick.
std::vector<Sticker*> Sticker::Resolve(const std::vector<int>& ids) const {
    std::vector<Sticker*> found;
    for (int otherId : ids) {
        Sticker* other = Room::Ins()->GetSticker(otherId);
        if (other && other != this && std::ranges::find(found, other) == found.end()) found.push_back(other);
    }
    return found;
}

void Sticker::Destroy() {
    // This copy will be another sticker in the next room, so nothing that it has started may go on.
    Tweens::Kill(*spriteRenderer);
    // The highlighter may be a child of this sticker and has to return to its own parent before
    // the sticker goes to the pool.
    StopHint();
    if (sticking) sticking->Destroy();
    sticking = nullptr;
    if (stickerAnim) stickerAnim->Destroy();
    stickerAnim = nullptr;
    Recycle();
}

const SpritePtr& Sticker::GetSprite() const { return spriteRenderer->GetSprite(); }

void Sticker::SetSprite(SpritePtr sprite) { spriteRenderer->SetSprite(std::move(sprite)); }

// With no parents this is true. A parent counts from the moment its drop is accepted, even while
// its fold still runs.
bool Sticker::CanStick() const { return std::ranges::all_of(parentStickers, &Sticker::IsAppeared); }

void Sticker::ShowShadow(bool tween) {
    if (!IsShadow()) return;
    spriteRenderer->SetColor(Color::Black());
    RendererExtensions::SetAlpha(*spriteRenderer, tween ? 0 : stickerData.ShadowAlpha);
    if (tween) Tweens::Fade(*spriteRenderer, stickerData.ShadowAlpha, showShadowDuration).SetEase(Ease::Linear);
}

void Sticker::HideShadow(bool tween, Sticker* option) {
    optionSticker = option;
    // Set before the room is told, so that CanStick of the stickers resting on this one already
    // counts it during OnAppear.
    isAppeared = true;
    Room::Ins()->OnAppear(*this);
    if (tween) {
        Tweens::Fade(*spriteRenderer, 0, HideShadowDuration);
    } else {
        RendererExtensions::SetAlpha(*spriteRenderer, 0);
    }
}

void Sticker::Stick() {
    AudioManager::Ins()->PlaySound(SoundType::StickPaste);
    // Finishes the fade that HideShadow may have started; left running, it would pull the alpha
    // back to 0 after PlayFold has set the colour to white.
    Tweens::Complete(*spriteRenderer);
    PlayFold([this] { OnStickEnd(); });
    if (Tutorial::Ins()->IsDragTutoring()) Tutorial::Ins()->NextDragTutorial();
}

void Sticker::TestStick() { PlayFold({}); }

// An empty `onComplete` is allowed, as TestStick shows. At a board scale of 2 the effect gets a
// local scale of 0.5.
void Sticker::PlayFold(Action onComplete) {
    spriteRenderer->SetColor(Color::White());
    sticking = &Sticking::GetInstance(stickingTemplate, LevelManager::Ins()->Holder());
    sticking->Init();
    sticking->SetSortingOrder(sortingGroup->SortingOrder());
    sticking->GetTransform().SetPosition(GetTransform().Position());
    // The mesh is built at the sticker's size in the world, which already holds the board's zoom.
    sticking->GetTransform().SetLocalScale(Vector3::Uniform(1 / Room::Ins()->Parent().LocalScale().x));

    const Vector2 pinPoint = StickDirectionExtensions::GetVector2(stickerData.StickDirection);
    sticking->Stick(*spriteRenderer, {}, pinPoint, stickDuration, [self = Ref<Sticker>(this), onComplete] {
        if (!self) return;
        // The effect recycles itself right after this callback. A reference kept here would let a
        // later Destroy recycle a copy that may already serve another sticker.
        self->sticking = nullptr;
        if (onComplete) onComplete();
    });
}

void Sticker::OnStickEnd() {
    isStuck = true;
    VibrationManager::Ins().Vibrate(HapticType::MediumImpact);
    AudioManager::Ins()->PlaySound(SoundType::CollectItem);
    Star& star = Star::GetInstance(starTemplate, LevelManager::Ins()->Holder());
    star.GetTransform().SetPosition(GetTransform().Position());
    star.Init();
    Room::Ins()->OnStuck(*this, optionSticker);
    CheckToStartAnim();
}

// Calls neither OnAppear nor OnStuck, so the room hears nothing of it. The running fade is
// completed first so that it cannot change the white colour afterwards.
void Sticker::AppearAndStartAnim() {
    isAppeared = true;
    isStuck = true;
    Object().SetActive(true);
    Tweens::Complete(*spriteRenderer);
    spriteRenderer->SetColor(Color::White());
    CheckToStartAnim();
}

// Looks only at the others in the group, so callers set their own isStuck first. If A and B go
// together, A's check fails while B is loose, and B's check then starts both. When nobody in the
// group has an animation, nothing changes.
void Sticker::CheckToStartAnim() {
    if (!std::ranges::all_of(sameAnims, &Sticker::IsStuck)) return;
    if (!HasAnim() && std::ranges::none_of(sameAnims, &Sticker::HasAnim)) return;
    StartAnim();
    for (Sticker* other : sameAnims) other->StartAnim();
}

void Sticker::StartAnim() {
    if (animStarted) return;
    animStarted = true;
    // Applies to members without an animation of their own too, so their sprite can give way to an
    // animation that another member plays.
    spriteRenderer->SetEnabled(stickerData.IsEnableRenderer);
    if (!HasAnim()) return;
    stickerAnim = &StickerAnim::GetInstance(stickerAnimTemplate, &GetTransform(), true);
    stickerAnim->Init(stickerData.AnimationDataAsset);
}

void Sticker::Hint() {
    // One step up, for example from 4 to 5, until StopHint restores the order from the record.
    sortingGroup->SetSortingOrder(stickerData.SortingOrder + 1);
    StickerHighlighter::Ins()->Init(GetSprite(), OutlineSprite(), GetTransform());
    StickerHighlighter::Ins()->StartHighlight();
}

void Sticker::StopHint() {
    sortingGroup->SetSortingOrder(stickerData.SortingOrder);
    StickerHighlighter::Ins()->StopHighlight(GetTransform());
}
