#pragma once

#include <vector>

#include "core/PooledComponent.h"
#include "play/content/StickerData.h"

class Star;
class StickerAnim;
class Sticking;

// One target of the room. It is invisible until its stage shows its silhouette, has appeared once a drop on it is
// accepted, and is stuck when its fold has flattened.
class Sticker final : public PooledComponent<Sticker> {
public:
    // Set by the scene builder.
    float stickDuration = 0.85f;
    float showShadowDuration = 0.75f;
    SpriteRenderer* spriteRenderer = nullptr;
    SortingGroup* sortingGroup = nullptr;
    Prefab<Star> starTemplate;
    Prefab<Sticking> stickingTemplate;
    Prefab<StickerAnim> stickerAnimTemplate;

    void Init(const StickerData& data, int newId);
    // Links the stickers that the record names, once all of the room's stickers exist.
    void FindReferences();
    // Back to the pool. A fold that is still running ends unreported.
    void Destroy();

    // Its place among all the stickers of the room.
    int Id() const { return id; }
    bool IsAppeared() const { return isAppeared; }
    void SetIsAppeared(bool value) { isAppeared = value; }
    bool IsStuck() const { return isStuck; }
    bool IsShadow() const { return stickerData.IsShadow; }
    Vector2 TweezersPos() const { return stickerData.TweezersPos; }
    const SpritePtr& OutlineSprite() const { return stickerData.OutlineSprite; }
    // The other stickers with the same art.
    const std::vector<Sticker*>& SameStickers() const { return sameStickers; }
    const SpritePtr& GetSprite() const;
    void SetSprite(SpritePtr sprite);

    // Whether every sticker that it rests on has appeared.
    bool CanStick() const;
    void ShowShadow(bool tween);
    // Accepts a drop of the tray option that `option` leads.
    void HideShadow(bool tween, Sticker* option);
    // Plays the fold, whose end reports to `Room::OnStuck`.
    void Stick();
    // The fold alone: no sound and no report.
    void TestStick();
    // Shows it as placed at once.
    void AppearAndStartAnim();
    // The cheat that finishes a room: shown as placed.
    void CheatComplete() { AppearAndStartAnim(); }

    bool HasAnim() const { return stickerData.AnimationDataAsset != nullptr; }
    // Starts its animation, and those that go with it, when the last of them is stuck.
    void CheckToStartAnim();
    void StartAnim();

    void Hint();
    void StopHint();

private:
    std::vector<Sticker*> Resolve(const std::vector<int>& ids) const;
    void PlayFold(Action onComplete);
    void OnStickEnd();

    int id = 0;
    StickerData stickerData;
    std::vector<Sticker*> sameStickers;
    std::vector<Sticker*> sameAnims;
    std::vector<Sticker*> parentStickers;
    bool isAppeared = false;
    bool isStuck = false;
    bool animStarted = false;
    Sticker* optionSticker = nullptr;
    Ref<StickerAnim> stickerAnim;
    Ref<Sticking> sticking;  // while the fold runs
};
