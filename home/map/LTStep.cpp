/*
 * Draws one level of the map in a state taken from GamePref: a cleared level gets its full picture
 * in colour, the current one its empty picture in colour, a later one the empty picture in grey.
 * Init must come before UpdateState, which reads the level data and index set there. Pictures may
 * arrive after the pooled step has gone to another level, so a request remembers the count of
 * Inits. At the end of its sticking sequence LevelTree calls TweenColor to bring the grey step to
 * colour.
 */
#include "home/map/LTStep.h"

#include <cstdlib>

#include "core/DeferredCallExtensions.h"
#include "home/effects/Floating.h"
#include "home/map/ChangeSide.h"
#include "home/map/LTSticker.h"
#include "home/map/LevelTree.h"
#include "home/map/RoomPictureLoader.h"
#include "home/popups/PopupLTRoom.h"
#include "platform/tween.h"
#include "play/content/LevelData.h"
#include "shell/GamePref.h"
#include "shell/content/Assets.h"
#include "shell/popups/UIManager.h"

namespace {

constexpr float SecondsPerLevelAway = 0.25f;
constexpr float BadgeSeconds = 0.5f;

}  // namespace

void LTStep::Init(LevelData* data, int levelIndex) {
    RectTransform& step = GetRectTransform();
    // A pooled step is set up many times, so its base size and place are read once. Read each
    // time, they would shrink further: at scale 0.5 a height of 400 would become 200, then 100.
    if (isFirstInit) {
        baseSize = step.SizeDelta();
        centerBaseAnchorPos = center->AnchoredPosition();
        isFirstInit = false;
    }
    grayAmount = Material::PropertyId("_GrayAmount");
    levelData = data;
    index = levelIndex;
    ++initCount;
    isComingSoon = data == nullptr;

    levelText->SetText(std::to_string(levelIndex + 1));
    changeSide->Change(levelIndex % 2 != 0 ? 1 : -1);
    stairsObj->SetActive(levelIndex > 0);
    roomTransform->Object().SetActive(!isComingSoon);
    starObj->SetActive(!isComingSoon);
    comingSoonObj->SetActive(isComingSoon);

    // The layout owns the step's own place, so the horizontal scale moves its centre piece.
    const float scale = step.LocalScale().x;
    step.SetSizeDelta({step.SizeDelta().x, baseSize.y * scale});
    center->SetAnchoredPosition({centerBaseAnchorPos.x * scale, center->AnchoredPosition().y});

    for (Floating* floating : floatings) floating->Float();
    premiumTransform->Object().SetActive(false);
}

void LTStep::UpdateState() {
    // A step that is coming soon has no level data to take pictures from.
    if (isComingSoon) return;
    const GamePref& pref = GamePref::Ins();
    const int current = pref.LevelIndex;
    if (index < current) {
        ShowPicture(levelData->FullSprite, levelData->FullReference);
        levelText->SetColor(textColor);
        roomImage->SetColor(Color::White());
        MakeColorful();
        return;
    }
    ShowPicture(levelData->EmptySprite, levelData->EmptyReference);
    // While a cleared room still waits to be stuck on, the current step stays grey, so that
    // TweenColor has something to colour at the end of the sequence.
    if (index == current && !pref.IsLTSticking) {
        levelText->SetColor(textColor);
        roomImage->SetColor(roomColor);
        MakeColorful();
        return;
    }
    levelText->SetColor(textColorGray);
    roomImage->SetColor(roomColorGray);
    MakeGray();
}

void LTStep::ShowPicture(SpritePtr& kept, const ContentReference& reference) {
    if (kept) return SetPicture(kept);
    const Ref<LTStep> self = this;
    const Ref<Assets> catalogue = Assets::Ins();
    const int forInit = initCount;
    LoadSprite(index, GamePref::Ins().LevelIndex, reference, [=, &kept](SpritePtr sprite) {
        // The catalogue keeps its entries, and so the picture, for as long as it lives.
        if (!sprite || !catalogue) return;
        // Kept even when this step has moved on to another level, so that the next ShowPicture
        // needs no load.
        kept = sprite;
        if (self && self->initCount == forInit) self->SetPicture(sprite);
    });
}

void LTStep::SetPicture(const SpritePtr& sprite) {
    roomImage->SetSprite(sprite);
    roomImage->SetEnabled(true);
    roomImage->SetNativeSize();
    const Vector2 size = sprite->Size();
    if (size.x <= 0 || size.y <= 0) return;
    // The smaller ratio fits the whole picture into the box. A picture of 1200 by 1000 in a box of
    // 600 by 700 gets 0.5, and its centre goes to 250 - 80 = 170, which puts its bottom edge at
    // -80.
    const float s = std::min(roomSize.x / size.x, roomSize.y / size.y);
    roomTransform->SetLocalScale(Vector3::Uniform(s));
    roomTransform->SetAnchoredPosition({roomTransform->AnchoredPosition().x, s * size.y * 0.5f - PictureDrop});
}

void LTStep::MakeColorful() {
    ResetGrayImages();
    for (LTSticker* sticker : stairStickers) sticker->Colorful();
}

void LTStep::MakeGray() {
    if (grayImages.empty()) return;
    // The step's grey images share one copy, so TweenColor can clear them with a single tween
    // while the template material stays as it was.
    MaterialPtr material = grayMaterial->Clone();
    material->SetFloat(grayAmount, 1);
    for (Image* image : grayImages) image->SetMaterial(material);
    for (LTSticker* sticker : stairStickers) sticker->Shadow();
}

void LTStep::ResetGrayImages() {
    for (Image* image : grayImages) image->SetMaterial(nullptr);
}

void LTStep::TweenColor(Action onComplete) {
    Tweens::Tint(*levelText, textColor, tweenColorDuration);
    Tweens::Tint(*roomImage, roomColor, tweenColorDuration);
    const bool isGray = !grayImages.empty() && grayImages.front()->CurrentMaterial();
    const MaterialPtr material = isGray ? grayImages.front()->GetMaterial() : nullptr;
    // The callback runs even if the step is gone by then, because the caller's sequence waits for
    // it. With nothing grey it still comes after the same duration.
    const auto end = [self = Ref(this), onComplete] {
        if (self) self->ResetGrayImages();
        DeferredCallExtensions::TryInvoke(onComplete);
    };
    if (!material) {
        Tweens::DelayedCall(tweenColorDuration, end).SetTarget(this);
        return;
    }
    material->SetFloat(grayAmount, 1);
    Tweens::MaterialFloat(*grayImages.front(), material, grayAmount, 0, tweenColorDuration).OnComplete(end);
}

void LTStep::CheckShowPremiumNoti() {
    const GamePref& pref = GamePref::Ins();
    const bool isShown = index < pref.LevelIndex && !pref.IsPremiumUnlocked(index);
    premiumTransform->Object().SetActive(isShown);
    if (!isShown) return;
    premiumTransform->SetLocalScale(Vector3::Uniform(0));
    Tweens::Scale(*premiumTransform, 1, BadgeSeconds).SetEase(Ease::OutBack);
}

void LTStep::OnClick() {
    // GamePref.LevelIndex is the current level, so just the rooms below it open, and none of them
    // while the map is sticking.
    if (isComingSoon || index >= GamePref::Ins().LevelIndex || LevelTree::Ins()->IsSticking()) return;
    UIManager::Ins()->Open<PopupLTRoom>()->Init(index, *levelData);
}

// The current level and its neighbours load at once, while one 3 levels away waits 0.75 seconds
// and leaves them the first turn.
float LTStep::LoadDelay(int levelIndex, int currentIndex) {
    const int distance = std::abs(levelIndex - currentIndex);
    return distance > 1 ? SecondsPerLevelAway * static_cast<float>(distance) : 0.0f;
}

void LTStep::LoadSprite(int levelIndex, int currentIndex, const ContentReference& reference,
                        std::function<void(SpritePtr)> onComplete) {
    LoadSprite(levelIndex, currentIndex, reference.RuntimeKey(), std::move(onComplete));
}

void LTStep::LoadSprite(int levelIndex, int currentIndex, const std::string& address,
                        std::function<void(SpritePtr)> onComplete) {
    const float delay = LoadDelay(levelIndex, currentIndex);
    if (delay <= 0) return RoomPictureLoader::Load(address, std::move(onComplete));
    // The address is captured by value, since the caller's string may be gone when the delay ends.
    DeferredCallExtensions::Invoke(
        this, delay, [address, onComplete = std::move(onComplete)] { RoomPictureLoader::Load(address, onComplete); });
}
