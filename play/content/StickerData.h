#pragma once

#include <vector>

#include "platform/animation.h"
#include "platform/render.h"
#include "play/content/StickDirection.h"

// One target sticker. Its Id is its position among all the room's stickers: stages, groups and stickers in order.
struct StickerData {
    SpritePtr StickerSprite;  // never empty in a loaded room
    int SortingOrder = 0;
    SpritePtr OutlineSprite;  // never empty in a loaded room
    Vector2 LocalPos;         // under the room base
    Vector2 TweezersPos;      // from the sticker's centre while it is dragged
    ::StickDirection StickDirection = ::StickDirection::Left;
    bool IsEnableRenderer = false;  // the sprite stays drawn once the animation has started
    SkeletonDataPtr AnimationDataAsset;
    bool IsShadow = false;  // a silhouette shows where the sticker goes
    float ShadowAlpha = 0;
    // Sticker Ids as authored: one may be out of range, repeated or this sticker's own.
    std::vector<int> SameStickerIndexes;    // the same art, offered as one option
    std::vector<int> SameAnimIndexes;       // their animations start together, once all are placed
    std::vector<int> ParentStickerIndexes;  // to be placed before this one

    void Members(auto& visit) {
        visit("StickerSprite", StickerSprite);
        visit("SortingOrder", SortingOrder);
        visit("OutlineSprite", OutlineSprite);
        visit("LocalPos", LocalPos);
        visit("TweezersPos", TweezersPos);
        visit("StickDirection", StickDirection);
        visit("IsEnableRenderer", IsEnableRenderer);
        visit("AnimationDataAsset", AnimationDataAsset);
        visit("IsShadow", IsShadow);
        visit("ShadowAlpha", ShadowAlpha);
        visit("SameStickerIndexes", SameStickerIndexes);
        visit("SameAnimIndexes", SameAnimIndexes);
        visit("ParentStickerIndexes", ParentStickerIndexes);
    }
};

struct StickerGroupData {
    std::vector<StickerData> Stickers;

    void Members(auto& visit) { visit("Stickers", Stickers); }
};

struct StickerStageData {
    std::vector<StickerGroupData> Groups;

    void Members(auto& visit) { visit("Groups", Groups); }
};
