/*
 * Builds rooms in memory from plain coloured pictures. Ids run on through the stages in the order
 * in which MakeRoom adds the stickers, and StickerOf walks the same order to find them again.
 */
#include "tests/support/MakeRoom.h"

#include <stdexcept>

namespace {

constexpr int Columns = 4;
constexpr float Spacing = 2.5f;
constexpr Vector2 FirstPosition{-3.75f, 5};

SpritePtr PlainSprite(int width, int height, Pixel color) {
    return Sprite::Create(Texture::FromPicture(Picture(width, height, color)));
}

// Id 5 falls in column 1 of row 1, so it lies at (-3.75 + 2.5, 5 - 2.5) = (-1.25, 2.5) and sorts
// at 20.
StickerData MakeSticker(int id) {
    return {.StickerSprite = PlainSprite(160, 120, {220, 90, 80, 255}),
            .SortingOrder = 10 + 2 * id,
            .OutlineSprite = PlainSprite(180, 140, {255, 255, 255, 255}),
            .LocalPos = FirstPosition + Vector2(id % Columns, -(id / Columns)) * Spacing,
            .StickDirection = StickDirection::Top,
            .IsEnableRenderer = true,
            .IsShadow = true,
            .ShadowAlpha = 0.25f};
}

}  // namespace

RoomData MakeRoom(const std::vector<int>& stageSizes) {
    RoomData room;
    room.RoomSprite = PlainSprite(100, 100, {250, 230, 190, 255});
    room.BoxSize = {10, 11};
    int id = 0;
    for (int size : stageSizes) {
        StickerGroupData& group = room.Stages.emplace_back().Groups.emplace_back();
        for (int i = 0; i < size; ++i) group.Stickers.push_back(MakeSticker(id++));
    }
    return room;
}

StickerData& StickerOf(RoomData& room, int id) {
    for (StickerStageData& stage : room.Stages) {
        for (StickerGroupData& group : stage.Groups) {
            // `id` becomes relative to the group as earlier groups are subtracted. With stages of
            // 3 and 2, id 4 becomes 1, the second sticker of the second stage.
            if (id < std::ssize(group.Stickers)) return group.Stickers.at(id);
            id -= static_cast<int>(group.Stickers.size());
        }
    }
    throw std::out_of_range("The room has no such sticker");
}

void MakeTwins(RoomData& room, int first, int second) {
    // This replaces the lists, so a sticker's earlier twins are forgotten.
    StickerOf(room, first).SameStickerIndexes = {second};
    StickerOf(room, second).SameStickerIndexes = {first};
}

SkeletonDataPtr MakeAnimation() {
    return SkeletonData::Create({{.Name = "body"}}, {{.Name = "animation", .Duration = 1}});
}
